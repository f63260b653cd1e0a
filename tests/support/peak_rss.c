/* wi_test_peak_rss FILE PROGRAM [ARG...]: runs the program as its own child
 * and writes the child's peak resident set size (KiB) to FILE; ends with the
 * child's exit status. The kernel keeps the high-water mark of the image exec
 * replaces, so a program started straight from a big test process would report
 * the test's size; started from this small process it reports its own. */
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) return 125;
  const pid_t pid = fork();
  if (pid < 0) return 126;
  if (pid == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) != pid) return 126;
  FILE* out = fopen(argv[1], "w");
  if (out == NULL) return 126;
  fprintf(out, "%ld\n", usage.ru_maxrss);
  fclose(out);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}
