// Build-time tool: turns message files into a C++ source that embeds each file
// gzip-compressed, with two loaders per file named after its store path and a
// table from store path to loader. Each file that the program's usual-form
// reader accepts is also embedded prepared: its messages in their final form
// (sorted, one per id), which start-up adds to the catalogue without
// inflating or parsing anything.
//
//   wi_embed_files OUTPUT HEADER NAMESPACE PREFIX FILE...
//
// HEADER is the include that declares bindataRead, EmbeddedAsset, EmbeddedFileInfo, AssetEntry,
// PreparedMessage, PreparedMessageFile and preparedMessageFiles in NAMESPACE;
// PREFIX is put before each file's base name to form its store path.

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/i18n/plain_message_reader.h"
#include "platform/i18n/prepared_messages.h"

namespace {

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = buffer.str();
  return static_cast<bool>(in) || in.eof();
}

bool Gzip(const std::string& data, std::string& out) {
  z_stream zs{};
  // 15 window bits + 16 selects the gzip wrapper; the header carries no name
  // and no time, so the output depends on the content only.
  if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return false;
  out.resize(deflateBound(&zs, data.size()) + 32);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return rc == Z_STREAM_END;
}

std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The loader name of a store path: lower case, every character that is not a
// letter, digit or "_" dropped and the next letter upper-cased
// ("i18n/resources/fr_FR.all.json" -> i18nResourcesFr_frAllJson).
std::string FunctionName(const std::string& path) {
  std::string name;
  bool upper_next = false;
  for (char c : path) {
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '_') {
      char lower = static_cast<char>(std::tolower(u));
      name += upper_next ? static_cast<char>(std::toupper(static_cast<unsigned char>(lower))) : lower;
      upper_next = false;
    } else {
      upper_next = !name.empty();
    }
  }
  return name;
}

std::string CppString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Bytes as a C++ string literal in lines of about 80 bytes; everything but
// printable ASCII is written as a three-digit octal escape.
std::string CppByteLiteral(const std::string& bytes) {
  std::string out = "\"";
  std::size_t line = 0;
  for (char c : bytes) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (line >= 80) {
      out += "\"\n    \"";
      line = 0;
    }
    if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\') {
      out += c;
      ++line;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\%03o", u);
      out += escaped;
      line += 4;
    }
  }
  return out + "\"";
}

// The prepared form of a message file, or nothing when the usual-form reader
// does not accept it (the program then reads the embedded file at run time).
// Every id keeps what adding the messages in turn keeps (FinalTexts).
// Gives the number of messages written.
std::optional<std::size_t> WritePrepared(std::ostringstream& cpp, const std::string& fn, const std::string& content) {
  auto messages = wi::platform::i18n::PlainMessageFileReader(content).Read();
  if (!messages) return std::nullopt;
  const std::map<std::string, std::string> final_texts = wi::platform::i18n::FinalTexts(*messages);
  std::vector<std::pair<std::string, std::string>> sorted(final_texts.begin(), final_texts.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return wi::platform::i18n::PreparedIdBefore(a.first, b.first); });
  std::string text;
  std::ostringstream entries;
  for (const auto& [id, translation] : sorted) {
    if (text.size() + id.size() + translation.size() > UINT32_MAX) return std::nullopt;
    entries << "    {" << text.size() << ", " << id.size() << ", " << text.size() + id.size() << ", "
            << translation.size() << "},\n";
    text += id;
    text += translation;
  }
  cpp << "static constexpr char kPrepared_" << fn << "Text[] =\n    " << CppByteLiteral(text) << ";\n\n"
      << "static constexpr PreparedMessage kPrepared_" << fn << "[] = {\n"
      << (final_texts.empty() ? std::string("    {0, 0, 0, 0},\n") : entries.str()) << "};\n\n";
  return final_texts.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: wi_embed_files OUTPUT HEADER NAMESPACE PREFIX FILE...\n";
    return 2;
  }
  const std::string output = argv[1], header = argv[2], ns = argv[3], prefix = argv[4];
  std::ostringstream cpp;
  cpp << "// Generated by wi_embed_files; do not edit.\n"
      << "#include " << CppString(header) << "\n\n"
      << "#include <string_view>\n\n"
      << "namespace " << ns << " {\n\n";
  std::vector<std::pair<std::string, std::string>> table;  // store path, loader name
  struct Prepared {
    std::string path, fn;
    std::size_t count;
  };
  std::vector<Prepared> prepared;
  for (int i = 5; i < argc; ++i) {
    std::string content, compressed;
    if (!ReadFile(argv[i], content)) {
      std::cerr << "wi_embed_files: cannot read " << argv[i] << "\n";
      return 1;
    }
    if (!Gzip(content, compressed)) {
      std::cerr << "wi_embed_files: cannot compress " << argv[i] << "\n";
      return 1;
    }
    const std::string store_path = prefix + BaseName(argv[i]);
    const std::string fn = FunctionName(store_path);
    cpp << "static const unsigned char k_" << fn << "[] = {";
    for (size_t b = 0; b < compressed.size(); ++b) {
      if (b % 16 == 0) cpp << "\n   ";
      cpp << ' ' << static_cast<unsigned>(static_cast<unsigned char>(compressed[b])) << ',';
    }
    cpp << "\n};\n\n"
        << "wi::Result<std::string> " << fn << "Bytes() {\n"
        << "  return bindataRead(std::string_view(reinterpret_cast<const char*>(k_" << fn << "), sizeof k_" << fn
        << "), " << CppString(store_path) << ");\n}\n\n"
        << "wi::Result<EmbeddedAsset> " << fn << "() {\n"
        << "  auto bytes = " << fn << "Bytes();\n"
        << "  if (!bytes) return std::unexpected(bytes.error());\n"
        << "  return EmbeddedAsset{std::move(*bytes), EmbeddedFileInfo{" << CppString(store_path) << "}};\n}\n\n";
    table.emplace_back(store_path, fn);
    if (auto count = WritePrepared(cpp, fn, content)) prepared.push_back({store_path, fn, *count});
  }
  cpp << "std::span<const AssetEntry> assetTable() {\n"
      << "  static const AssetEntry entries[] = {\n";
  for (const auto& [path, fn] : table) cpp << "      {" << CppString(path) << ", &" << fn << "},\n";
  cpp << "  };\n  return entries;\n}\n\n";
  cpp << "std::span<const PreparedMessageFile> preparedMessageFiles() {\n";
  if (prepared.empty()) {
    cpp << "  return {};\n}\n\n";
  } else {
    cpp << "  static constexpr PreparedMessageFile files[] = {\n";
    for (const auto& [path, fn, count] : prepared) {
      cpp << "      {" << CppString(path) << ", {std::string_view(kPrepared_" << fn << "Text, sizeof kPrepared_" << fn
          << "Text - 1), std::span<const PreparedMessage>(kPrepared_" << fn << ", " << count << ")}},\n";
    }
    cpp << "  };\n  return files;\n}\n\n";
  }
  cpp << "}  // namespace " << ns << "\n";

  // Rewrite only on change, so dependents are not rebuilt needlessly.
  std::string previous;
  if (ReadFile(output, previous) && previous == cpp.str()) return 0;
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out << cpp.str();
  out.close();
  if (!out) {
    std::cerr << "wi_embed_files: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}
