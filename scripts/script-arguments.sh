# Sourced by the scripts a person runs, after they define usage(), which
# prints their usage on standard output.

# usage_error MESSAGE: the message and the usage on standard error, status 2.
usage_error() {
  echo "$(basename "$0"): $1" >&2
  usage >&2
  exit 2
}

# take_no_arguments "$@": for a script that takes no arguments: --help or -h
# prints the usage and ends with status 0; anything else is refused.
take_no_arguments() {
  local argument
  for argument in "$@"; do
    case $argument in
      -h | --help) usage; exit 0 ;;
      *) usage_error "unknown argument: '$argument'" ;;
    esac
  done
}

# take_no_options "$@": for a script that takes only operands: --help or -h
# prints the usage and ends with status 0; any other argument that starts
# with - is refused.
take_no_options() {
  local argument
  for argument in "$@"; do
    case $argument in
      -h | --help) usage; exit 0 ;;
      -*) usage_error "unknown option: '$argument'" ;;
    esac
  done
}
