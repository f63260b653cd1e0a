#pragma once
// A small text template engine with Go's text/template syntax for the
// constructs that help layouts and messages use:
//   {{.}}  {{.Name}}  {{.Field.Path}}          print a value (Print form)
//   {{if P}}..{{else}}..{{end}}                branch on P's truth
//   {{with P}}..{{else}}..{{end}}              the same, with dot set to P
//   {{range P}}..{{else}}..{{end}}             each item of a list (a map's values in key order)
//   {{- and -}}                                trim the white space before or after an action
// A map key that is absent reads as a missing value: it prints "<no value>"
// and is false. Anything else inside {{ }} is a parse error.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/error.h"
#include "platform/text/template/value.h"

namespace wi::platform::text::templating {

struct Node;

class Template {
 public:
  // Parses text; the name appears in error texts ("template: NAME:LINE: ...").
  static Result<Template> Parse(std::string name, std::string_view text);

  // Applies the template to data and returns the whole output, or the first
  // execution error (no partial output).
  Result<std::string> Execute(const Value& data) const;

  const std::string& Name() const { return name_; }

 private:
  Template(std::string name, std::shared_ptr<const std::vector<Node>> nodes)
      : name_(std::move(name)), nodes_(std::move(nodes)) {}

  std::string name_;
  std::shared_ptr<const std::vector<Node>> nodes_;
};

// Parse and Execute in one step.
Result<std::string> Render(std::string name, std::string_view text, const Value& data);

}  // namespace wi::platform::text::templating
