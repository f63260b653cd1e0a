/*
 * Renders help texts and holds the process-wide printer and templates. The default printer fills a
 * template, then aligns its tab-separated cells. The accessors return references to objects
 * created on first use, so assigning through them changes what later callers get. The template
 * defaults stay constant and are only copied.
 */
#include "platform/cli/help.h"

#include "platform/cli/column_aligner.h"
#include "platform/text/template/template.h"

namespace wi::platform::cli {

error PrintHelp(std::ostream& out, const std::string& templ, const text::templating::Value& data) {
  auto rendered = text::templating::Render("help", templ, data);
  if (!rendered) return rendered.error();
  // Writing starts only after rendering has succeeded, so a template error leaves no partial help
  // behind.
  out << AlignColumns(*rendered);
  return nullptr;
}

const std::string& DefaultAppHelpTemplate() {
  // Optional sections begin with their own line break inside the condition, so a missing one
  // leaves no blank line. A titled category indents its commands by five blanks, an untitled one
  // by three. Title lines hold no tab and therefore end the column block, so each category is
  // aligned by itself.
  static const std::string templ =
      "NAME:\n"
      "   {{.Name}}{{if .Usage}} - {{.Usage}}{{end}}\n"
      "\n"
      "USAGE:\n"
      "   {{.HelpName}}{{if .VisibleFlags}} [global options]{{end}}"
      "{{if .VisibleCommands}} command [command options]{{end}} [arguments...]\n"
      "{{if .Version}}\n"
      "VERSION:\n"
      "   {{.Version}}\n"
      "{{end}}{{if .VisibleCommands}}\n"
      "COMMANDS:\n"
      "{{range .VisibleCategories}}{{if .Name}}\n"
      "   {{.Name}}:\n"
      "{{range .VisibleCommands}}     {{.Names}}\t{{.Usage}}\n{{end}}"
      "{{else}}{{range .VisibleCommands}}   {{.Names}}\t{{.Usage}}\n{{end}}{{end}}{{end}}"
      "{{end}}{{if .VisibleFlags}}\n"
      "GLOBAL OPTIONS:\n"
      "{{range .VisibleFlags}}   {{.}}\n{{end}}"
      "{{end}}";
  return templ;
}

const std::string& DefaultCommandHelpTemplate() {
  // A UsageText replaces the whole usage line, including the options and arguments parts.
  static const std::string templ =
      "NAME:\n"
      "   {{.HelpName}} - {{.Usage}}\n"
      "\n"
      "USAGE:\n"
      "   {{if .UsageText}}{{.UsageText}}{{else}}{{.HelpName}}{{if .VisibleFlags}} [command options]{{end}} "
      "{{if .ArgsUsage}}{{.ArgsUsage}}{{else}}[arguments...]{{end}}{{end}}\n"
      "{{if .Category}}\n"
      "CATEGORY:\n"
      "   {{.Category}}\n"
      "{{end}}{{if .Description}}\n"
      "DESCRIPTION:\n"
      "   {{.Description}}\n"
      "{{end}}{{if .VisibleFlags}}\n"
      "OPTIONS:\n"
      "{{range .VisibleFlags}}   {{.}}\n{{end}}"
      "{{end}}";
  return templ;
}

HelpPrinterFunc& HelpPrinter() {
  static HelpPrinterFunc printer = PrintHelp;
  return printer;
}

std::string& AppHelpTemplate() {
  // This is a copy, so replacing it leaves DefaultAppHelpTemplate intact.
  static std::string templ = DefaultAppHelpTemplate();
  return templ;
}

std::string& CommandHelpTemplate() {
  static std::string templ = DefaultCommandHelpTemplate();
  return templ;
}

}  // namespace wi::platform::cli
