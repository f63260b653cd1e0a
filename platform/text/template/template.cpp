/*
 * Turns template text into a tree of nodes and runs that tree against a value. The parser first
 * cuts the whole source into items, which are text runs and actions, then builds nodes from them
 * by recursion, one call per block body. The executor takes the nodes in order, resolves each
 * field path against the current dot and appends to one output string; a nested walk with another
 * value is how dot changes. Errors travel up as return values, and the first one ends the parse or
 * the run.
 */
#include "platform/text/template/template.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace wi::platform::text::templating {

namespace errors = platform::errors;

// A field path such as .Command.Name; no fields means dot itself.
struct Pipe {
  std::vector<std::string> fields;
  std::string source;  // as written, for error texts
  int line = 0;
  int column = 0;
};

// A block keeps its main nodes in body and those after {{else}} in otherwise. Text nodes use text
// and leave pipe empty; the other kinds do the reverse.
struct Node {
  enum class Kind { Text, Print, If, With, Range };
  Kind kind = Kind::Text;
  std::string text;
  Pipe pipe;
  std::vector<Node> body;
  std::vector<Node> otherwise;
};

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// std::isalpha is undefined for negative values other than EOF, so a char must become unsigned
// char first.
bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// One piece of the source: a run of text or one action's words.
struct Item {
  bool is_action = false;
  std::string text;
  std::vector<std::string> words;
  std::vector<std::size_t> offsets;  // of each word in the source
  // Set for actions; text items carry 0.
  int line = 0;
};

class Parser {
 public:
  Parser(const std::string& name, std::string_view text) : name_(name), text_(text) {}

  Result<std::vector<Node>> Run() {
    if (auto err = Lex()) return errors::Fail(err);
    std::vector<Node> nodes;
    auto end = ParseList(nodes);
    if (!end) return errors::Fail(end.error());
    if (*end != Stop::Eof) {
      // ParseList has already stepped past the item that stopped it, so the one to report lies
      // just before pos_.
      const Item& item = items_[pos_ - 1];
      return errors::Fail(Error(item.line, "unexpected {{" + item.words[0] + "}}"));
    }
    return nodes;
  }

 private:
  enum class Stop { Eof, End, Else };

  error Error(int line, const std::string& message) const {
    return errors::New("template: " + name_ + ":" + std::to_string(line) + ": " + message);
  }

  int LineAt(std::size_t offset) const {
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
  }
  // Columns count bytes from 1. In "ab\n  {{.X}}" the word .X has offset 7 and the newline offset
  // 2, which gives column 5.
  int ColumnAt(std::size_t offset) const {
    const auto newline = text_.rfind('\n', offset == 0 ? 0 : offset - 1);
    if (offset == 0 || newline == std::string_view::npos) return static_cast<int>(offset) + 1;
    return static_cast<int>(offset - newline);
  }

  error Lex() {
    std::size_t pos = 0;
    bool trim_left_of_next = false;
    // The bound includes size() so that a source ending right after an action still gets its last
    // pass, which finds no "{{" and returns.
    while (pos <= text_.size()) {
      const std::size_t open = text_.find("{{", pos);
      std::string chunk(text_.substr(pos, open == std::string_view::npos ? std::string_view::npos : open - pos));
      if (trim_left_of_next) {
        // In a chunk of white space alone the search gives npos, and the min turns that into
        // erasing the whole chunk.
        chunk.erase(0, std::min(chunk.size(), chunk.find_first_not_of(" \t\r\n")));
        trim_left_of_next = false;
      }
      if (open == std::string_view::npos) {
        if (!chunk.empty()) items_.push_back(Item{false, std::move(chunk), {}, {}, 0});
        return nullptr;
      }
      std::size_t body_start = open + 2;
      // The minus trims only when white space follows it; in "{{-x}}" it stays part of the word,
      // which ParsePipe then refuses.
      if (body_start + 1 < text_.size() && text_[body_start] == '-' && IsSpace(text_[body_start + 1])) {
        const auto keep = chunk.find_last_not_of(" \t\r\n");
        chunk.erase(keep == std::string::npos ? 0 : keep + 1);
        body_start += 2;
      }
      if (!chunk.empty()) items_.push_back(Item{false, std::move(chunk), {}, {}, 0});
      const std::size_t close = text_.find("}}", body_start);
      if (close == std::string_view::npos) return Error(LineAt(open), "unclosed action");
      std::size_t body_end = close;
      // Both the blank and the minus must lie at or after body_start, so a blank already taken by
      // "{{- " is not counted a second time.
      if (close >= body_start + 2 && text_[close - 1] == '-' && IsSpace(text_[close - 2])) {
        body_end = close - 1;
        trim_left_of_next = true;
      }
      Item item{true, {}, {}, {}, LineAt(open)};
      for (std::size_t i = body_start; i < body_end;) {
        while (i < body_end && IsSpace(text_[i])) ++i;
        const std::size_t start = i;
        while (i < body_end && !IsSpace(text_[i])) ++i;
        if (i > start) {
          item.words.emplace_back(text_.substr(start, i - start));
          item.offsets.push_back(start);
        }
      }
      if (item.words.empty()) return Error(item.line, "missing value for command");
      items_.push_back(std::move(item));
      pos = close + 2;
    }
    return nullptr;
  }

  // Turns the word at index into a field path: ".Nested.Inner" gives the fields Nested and Inner,
  // "." gives none. There are no functions, so a word that starts like a name is reported as an
  // undefined one.
  Result<Pipe> ParsePipe(const Item& item, std::size_t index) const {
    const std::string& word = item.words[index];
    Pipe pipe{{}, word, item.line, ColumnAt(item.offsets[index])};
    if (word.empty() || word[0] != '.') {
      if (IsIdentifierStart(word[0])) return errors::Fail(Error(item.line, "function \"" + word + "\" not defined"));
      return errors::Fail(Error(item.line, "unexpected \"" + word + "\" in command"));
    }
    if (word == ".") return pipe;
    std::size_t i = 0;
    while (i < word.size()) {
      // Each round must begin at a dot with a name after it. ".Name..X" passes the first round and
      // fails at the second dot, and a trailing dot fails too.
      if (word[i] != '.' || i + 1 >= word.size() || !IsIdentifierStart(word[i + 1])) {
        return errors::Fail(Error(item.line, "bad field path \"" + word + "\""));
      }
      std::size_t j = i + 1;
      while (j < word.size() && IsIdentifierChar(word[j])) ++j;
      pipe.fields.emplace_back(word.substr(i + 1, j - i - 1));
      i = j;
    }
    return pipe;
  }

  // Parses nodes into out until {{end}}, {{else}} or the end of the source.
  Result<Stop> ParseList(std::vector<Node>& out) {
    while (pos_ < items_.size()) {
      // Nested calls share pos_, so an outer list goes on right after the inner block's {{end}}.
      // The reference stays valid during the recursion because items_ no longer changes once Lex
      // is done.
      const Item& item = items_[pos_++];
      if (!item.is_action) {
        out.push_back(Node{Node::Kind::Text, item.text, {}, {}, {}});
        continue;
      }
      const std::string& keyword = item.words[0];
      if (keyword == "end" || keyword == "else") {
        if (item.words.size() > 1) {
          return errors::Fail(Error(item.line, "unexpected \"" + item.words[1] + "\" in " + keyword));
        }
        // The caller judges whether this stop is allowed: Run accepts neither, a block's first
        // list accepts both, and the list after {{else}} must reach {{end}}.
        return keyword == "end" ? Stop::End : Stop::Else;
      }
      if (keyword == "if" || keyword == "with" || keyword == "range") {
        if (item.words.size() < 2) return errors::Fail(Error(item.line, "missing value for " + keyword));
        if (item.words.size() > 2) {
          return errors::Fail(Error(item.line, "unexpected \"" + item.words[2] + "\" in " + keyword));
        }
        auto pipe = ParsePipe(item, 1);
        if (!pipe) return errors::Fail(pipe.error());
        Node node;
        node.kind = keyword == "if" ? Node::Kind::If : keyword == "with" ? Node::Kind::With : Node::Kind::Range;
        node.pipe = std::move(*pipe);
        auto stop = ParseList(node.body);
        if (!stop) return stop;
        if (*stop == Stop::Else) {
          stop = ParseList(node.otherwise);
          if (!stop) return stop;
          if (*stop == Stop::Else) return errors::Fail(Error(items_[pos_ - 1].line, "expected end; found {{else}}"));
        }
        // stop belongs to whichever list ran last, so this one check serves blocks with and
        // without {{else}}.
        if (*stop == Stop::Eof) return errors::Fail(Error(LineAt(text_.size()), "unexpected EOF"));
        out.push_back(std::move(node));
        continue;
      }
      // A print action is a single path. {{join .Aliases}} is therefore refused for its second
      // word, before join itself is looked at.
      if (item.words.size() > 1) {
        return errors::Fail(Error(item.line, "unexpected \"" + item.words[1] + "\" in operand"));
      }
      auto pipe = ParsePipe(item, 0);
      if (!pipe) return errors::Fail(pipe.error());
      Node node;
      node.kind = Node::Kind::Print;
      node.pipe = std::move(*pipe);
      out.push_back(std::move(node));
    }
    return Stop::Eof;
  }

  // This and text_ refer to the caller's data, which must outlive the parser.
  const std::string& name_;
  std::string_view text_;
  std::vector<Item> items_;
  std::size_t pos_ = 0;
};

const char* KindName(Value::Kind kind) {
  switch (kind) {
    case Value::Kind::Missing: return "missing value";
    case Value::Kind::String: return "string";
    case Value::Kind::Bool: return "bool";
    case Value::Kind::Integer: return "int64";
    case Value::Kind::Decimal: return "float64";
    case Value::Kind::List: return "list";
    case Value::Kind::Map: return "map";
  }
  return "value";
}

class Executor {
 public:
  explicit Executor(const std::string& name) : name_(name) {}

  // On an error out still holds what was written before it; Execute then returns just the error.
  error Walk(const std::vector<Node>& nodes, const Value& dot, std::string& out) const {
    for (const Node& node : nodes) {
      if (node.kind == Node::Kind::Text) {
        out += node.text;
        continue;
      }
      auto value = Resolve(node.pipe, dot);
      if (!value) return value.error();
      const Value& v = **value;
      switch (node.kind) {
        case Node::Kind::Text: break;
        case Node::Kind::Print: out += Print(v); break;
        case Node::Kind::If:
          if (auto err = Walk(v.IsTrue() ? node.body : node.otherwise, dot, out)) return err;
          break;
        case Node::Kind::With:
          // The {{else}} part keeps the outer dot, so fields such as .Name can still be read there
          // when the tested value is false.
          if (auto err = v.IsTrue() ? Walk(node.body, v, out) : Walk(node.otherwise, dot, out)) return err;
          break;
        case Node::Kind::Range:
          if (auto err = Range(node, v, dot, out)) return err;
          break;
      }
    }
    return nullptr;
  }

 private:
  error Fail(const Pipe& pipe, const std::string& message) const {
    return errors::New("template: " + name_ + ":" + std::to_string(pipe.line) + ":" + std::to_string(pipe.column) +
                       ": executing \"" + name_ + "\" at <" + pipe.source + ">: " + message);
  }

  // Follows the fields from map to map. Once a key is absent the value stays missing for the
  // remaining fields, so .Nope.Deeper is no error, while a field of a string, bool, number or list
  // is one.
  Result<const Value*> Resolve(const Pipe& pipe, const Value& dot) const {
    // Static because a pointer to it is returned and must stay valid after the call.
    static const Value kMissing;
    const Value* current = &dot;
    for (const std::string& field : pipe.fields) {
      if (current->kind() == Value::Kind::Map) {
        const Value* found = current->Find(field);
        current = found != nullptr ? found : &kMissing;
      } else if (current->kind() != Value::Kind::Missing) {
        return errors::Fail(Fail(pipe, "can't evaluate field " + field + " in type " + KindName(current->kind())));
      }
    }
    return current;
  }

  // Collects pointers first, so lists and maps share the loop and the empty case below. A missing
  // value counts as empty; strings, bools and numbers fail.
  error Range(const Node& node, const Value& v, const Value& dot, std::string& out) const {
    std::vector<const Value*> items;
    switch (v.kind()) {
      case Value::Kind::Missing: break;
      case Value::Kind::List:
        for (const auto& item : v.Items()) items.push_back(&item);
        break;
      case Value::Kind::Map: {
        std::vector<const Value::Entry*> sorted;
        for (const auto& entry : v.Entries()) sorted.push_back(&entry);
        // Map entries are stored in order of insertion, so they are sorted here through pointers,
        // which leaves the data untouched.
        std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
        for (const auto* entry : sorted) items.push_back(&entry->second);
        break;
      }
      default: return Fail(node.pipe, "range can't iterate over " + Print(v));
    }
    if (items.empty()) return Walk(node.otherwise, dot, out);
    for (const Value* item : items) {
      if (auto err = Walk(node.body, *item, out)) return err;
    }
    return nullptr;
  }

  const std::string& name_;
};

}  // namespace

Result<Template> Template::Parse(std::string name, std::string_view text) {
  Parser parser(name, text);
  auto nodes = parser.Run();
  if (!nodes) return errors::Fail(nodes.error());
  // name may be moved only now, because the parser refers to it until Run has returned. Copies of
  // the template share the one constant tree.
  return Template(std::move(name), std::make_shared<const std::vector<Node>>(std::move(*nodes)));
}

Result<std::string> Template::Execute(const Value& data) const {
  std::string out;
  // The walk only reads the tree and writes to a local string, so one template can be executed
  // repeatedly with different data.
  if (auto err = Executor(name_).Walk(*nodes_, data, out)) return errors::Fail(err);
  return out;
}

Result<std::string> Render(std::string name, std::string_view text, const Value& data) {
  auto parsed = Template::Parse(std::move(name), text);
  if (!parsed) return errors::Fail(parsed.error());
  return parsed->Execute(data);
}

}  // namespace wi::platform::text::templating
