// Entry of the wendric-iaas plug-in; replaced by the plug-in's start-up once the shell exists.
int main() { return 0; }
