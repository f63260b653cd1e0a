/*
 * Tests the embedded file functions against gzip data made in memory by GzipOf. The bindataRead
 * tests feed it whole, joined, cut and altered members and compare results or error texts; the
 * Asset test uses a small table with one working and one failing loader, so the nesting of error
 * texts is covered too. QuoteText is tested directly.
 */
#include "platform/i18n/embedded_asset.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace wi::platform::i18n {
namespace {

// Compresses in a single deflate call, which works because deflateBound plus 32 spare bytes leaves
// room for the whole output; the string is then cut to total_out.
std::string GzipOf(const std::string& data) {
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&zs, data.size()) + 32, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

const std::string kText = R"([{"id":"OK","translation":"OK"}])";

TEST(BindataRead, DecompressesWholeAndConcatenatedMembers) {
  EXPECT_EQ(bindataRead(GzipOf(kText), "a.json").value(), kText);
  // Two members in a row must read as one text, so Gunzip has to go on after the first stream end.
  EXPECT_EQ(bindataRead(GzipOf("ab") + GzipOf("cd"), "a.json").value(), "abcd");
}

TEST(BindataRead, FailuresNameTheFileQuoted) {
  const std::string good = GzipOf(kText);
  std::string bad_crc = good;
  // A gzip member ends with a four-byte CRC and a four-byte length, so size() - 6 falls inside the
  // CRC: the data still inflates and only the check fails.
  bad_crc[bad_crc.size() - 6] ^= 0x55;
  std::string bad_data = good;
  // With the ten-byte header GzipOf produces, index 12 lies in the deflate data, so the header
  // stays valid.
  bad_data[12] = static_cast<char>(0xff);
  struct Case {
    std::string data;
    std::string want;
  } cases[] = {
      {"", "Read \"dir/x\\\"y.json\": EOF"},
      {"not gzip at all", "Read \"dir/x\\\"y.json\": gzip: invalid header"},
      {good.substr(0, 5), "Read \"dir/x\\\"y.json\": unexpected EOF"},
      {good.substr(0, good.size() - 3), "Read \"dir/x\\\"y.json\": unexpected EOF"},
      {bad_crc, "Read \"dir/x\\\"y.json\": gzip: invalid checksum"},
      {good + "junk-after-the-stream", "Read \"dir/x\\\"y.json\": gzip: invalid header"},
  };
  // The name holds a quote character, so each expected text also shows that bindataRead escapes
  // it. The five-byte case has the right magic and counts as cut short, while the appended junk is
  // read as a second member and fails on its header.
  for (const Case& c : cases) {
    auto got = bindataRead(c.data, "dir/x\"y.json");
    ASSERT_FALSE(got.has_value()) << c.want;
    EXPECT_EQ(got.error()->Error(), c.want);
  }
  auto corrupt = bindataRead(bad_data, "f");
  ASSERT_FALSE(corrupt.has_value());
  // Only the prefix is compared, as the cause depends on how zlib trips over the altered byte.
  EXPECT_TRUE(corrupt.error()->Error().starts_with("Read \"f\": ")) << corrupt.error()->Error();
}

Result<EmbeddedAsset> GoodLoader() { return EmbeddedAsset{"payload", {"res/a.json"}}; }
Result<EmbeddedAsset> BrokenLoader() {
  // Twelve bytes, so the input passes Gunzip's length test and fails on the magic bytes instead.
  auto bytes = bindataRead("garbage!!!!!", "res/b.json");
  if (!bytes) return std::unexpected(bytes.error());
  return EmbeddedAsset{*bytes, {"res/b.json"}};
}

TEST(Asset, LooksUpBySlashPathAndWrapsLoaderErrors) {
  const AssetEntry table[] = {{"res/a.json", &GoodLoader}, {"res/b.json", &BrokenLoader}};
  EXPECT_EQ(Asset(table, "res\\a.json").value(), "payload");
  EXPECT_EQ(Asset(table, "res/c.json").error()->Error(), "Asset res/c.json not found");
  // The requested path keeps its backslash in the outer text, while the inner one shows the name
  // the loader passed.
  EXPECT_EQ(Asset(table, "res\\b.json").error()->Error(),
            "Asset res\\b.json can't read by error: Read \"res/b.json\": gzip: invalid header");
  EXPECT_EQ(AssetNames(table), (std::vector<std::string>{"res/a.json", "res/b.json"}));
}

TEST(QuoteText, EscapesLikeAQuotedLiteral) {
  EXPECT_EQ(QuoteText("a\\b\"c\n\x01"), "\"a\\\\b\\\"c\\n\\x01\"");
  EXPECT_EQ(QuoteText("größe"), "\"größe\"");
  EXPECT_EQ(QuoteText("\xff"), "\"\\xff\"");
}

}  // namespace
}  // namespace wi::platform::i18n
