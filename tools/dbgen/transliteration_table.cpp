// The spellings of characters outside Windows-1252 with characters it has, by Unicode block. Latin
// letters lose the marks that Windows-1252 lacks and keep those it has (ą a, ố ô, ǖ ü),
// stroke letters become their plain letter (Ł L), ligatures are spelled out (Ĳ IJ); Cyrillic is
// romanised plainly (Ж Zh); typographic spaces, dashes and primes become their plain forms.
// Entries are Windows-1252 bytes; an empty entry has no spelling and is left out of a name.
#include "tools/dbgen/transliteration_table.h"

#include <array>
#include <iterator>
#include <string_view>

namespace alm::dbgen {
namespace {

// Latin Extended-A and Latin Extended-B, from U+0100.
constexpr std::string_view kLatinExtended[] = {
    "A", "a", "A", "a", "A", "a", "C", "c",  // U+0100 ĀāĂăĄąĆć
    "C", "c", "C", "c", "C", "c", "D", "d",  // U+0108 ĈĉĊċČčĎď
    "D", "d", "E", "e", "E", "e", "E", "e",  // U+0110 ĐđĒēĔĕĖė
    "E", "e", "E", "e", "G", "g", "G", "g",  // U+0118 ĘęĚěĜĝĞğ
    "G", "g", "G", "g", "H", "h", "H", "h",  // U+0120 ĠġĢģĤĥĦħ
    "I", "i", "I", "i", "I", "i", "I", "i",  // U+0128 ĨĩĪīĬĭĮį
    "I", "i", "IJ", "ij", "J", "j", "K", "k",  // U+0130 İıĲĳĴĵĶķ
    "k", "L", "l", "L", "l", "L", "l", "L\xB7",  // U+0138 ĸĹĺĻļĽľĿ
    "l\xB7", "L", "l", "N", "n", "N", "n", "N",  // U+0140 ŀŁłŃńŅņŇ
    "n", "'n", "N", "n", "O", "o", "O", "o",  // U+0148 ňŉŊŋŌōŎŏ
    "O", "o", "\x8C", "\x9C", "R", "r", "R", "r",  // U+0150 ŐőŒœŔŕŖŗ
    "R", "r", "S", "s", "S", "s", "S", "s",  // U+0158 ŘřŚśŜŝŞş
    "\x8A", "\x9A", "T", "t", "T", "t", "T", "t",  // U+0160 ŠšŢţŤťŦŧ
    "U", "u", "U", "u", "U", "u", "U", "u",  // U+0168 ŨũŪūŬŭŮů
    "U", "u", "U", "u", "W", "w", "Y", "y",  // U+0170 ŰűŲųŴŵŶŷ
    "\x9F", "Z", "z", "Z", "z", "\x8E", "\x9E", "s",  // U+0178 ŸŹźŻżŽžſ
    "b", "B", "B", "b", "", "", "O", "C",  // U+0180 ƀƁƂƃƄƅƆƇ
    "c", "D", "D", "D", "d", "", "", "",  // U+0188 ƈƉƊƋƌƍƎƏ
    "E", "F", "\x83", "G", "", "", "I", "I",  // U+0190 ƐƑƒƓƔƕƖƗ
    "K", "k", "l", "", "", "N", "n", "O",  // U+0198 ƘƙƚƛƜƝƞƟ
    "O", "o", "", "", "P", "p", "R", "",  // U+01A0 ƠơƢƣƤƥƦƧ
    "", "Sh", "", "t", "T", "t", "T", "U",  // U+01A8 ƨƩƪƫƬƭƮƯ
    "u", "U", "V", "Y", "y", "Z", "z", "Zh",  // U+01B0 ưƱƲƳƴƵƶƷ
    "", "", "", "", "", "", "", "",  // U+01B8 ƸƹƺƻƼƽƾƿ
    "", "", "", "", "D\x8E", "D\x9E", "d\x9E", "LJ",  // U+01C0 ǀǁǂǃǄǅǆǇ
    "Lj", "lj", "NJ", "Nj", "nj", "A", "a", "I",  // U+01C8 ǈǉǊǋǌǍǎǏ
    "i", "O", "o", "U", "u", "\xDC", "\xFC", "\xDC",  // U+01D0 ǐǑǒǓǔǕǖǗ
    "\xFC", "\xDC", "\xFC", "\xDC", "\xFC", "", "\xC4", "\xE4",  // U+01D8 ǘǙǚǛǜǝǞǟ
    "A", "a", "\xC6", "\xE6", "G", "g", "G", "g",  // U+01E0 ǠǡǢǣǤǥǦǧ
    "K", "k", "O", "o", "O", "o", "", "",  // U+01E8 ǨǩǪǫǬǭǮǯ
    "j", "DZ", "Dz", "dz", "G", "g", "", "",  // U+01F0 ǰǱǲǳǴǵǶǷ
    "N", "n", "\xC5", "\xE5", "\xC6", "\xE6", "\xD8", "\xF8",  // U+01F8 ǸǹǺǻǼǽǾǿ
    "A", "a", "A", "a", "E", "e", "E", "e",  // U+0200 ȀȁȂȃȄȅȆȇ
    "I", "i", "I", "i", "O", "o", "O", "o",  // U+0208 ȈȉȊȋȌȍȎȏ
    "R", "r", "R", "r", "U", "u", "U", "u",  // U+0210 ȐȑȒȓȔȕȖȗ
    "S", "s", "T", "t", "", "", "H", "h",  // U+0218 ȘșȚțȜȝȞȟ
    "N", "d", "", "", "Z", "z", "A", "a",  // U+0220 ȠȡȢȣȤȥȦȧ
    "E", "e", "\xD6", "\xF6", "\xD5", "\xF5", "O", "o",  // U+0228 ȨȩȪȫȬȭȮȯ
    "O", "o", "Y", "y", "l", "n", "t", "",  // U+0230 ȰȱȲȳȴȵȶȷ
    "", "", "A", "C", "c", "L", "T", "s",  // U+0238 ȸȹȺȻȼȽȾȿ
    "z", "", "", "B", "", "", "E", "e",  // U+0240 ɀɁɂɃɄɅɆɇ
    "J", "j", "", "q", "R", "r", "Y", "y",  // U+0248 ɈɉɊɋɌɍɎɏ
};

// Cyrillic, from U+0400.
constexpr std::string_view kCyrillic[] = {
    "E", "E", "Dj", "G", "Ye", "Dz", "I", "Yi",  // U+0400 ЀЁЂЃЄЅІЇ
    "J", "Lj", "Nj", "C", "K", "I", "U", "Dz",  // U+0408 ЈЉЊЋЌЍЎЏ
    "A", "B", "V", "G", "D", "E", "Zh", "Z",  // U+0410 АБВГДЕЖЗ
    "I", "Y", "K", "L", "M", "N", "O", "P",  // U+0418 ИЙКЛМНОП
    "R", "S", "T", "U", "F", "Kh", "Ts", "Ch",  // U+0420 РСТУФХЦЧ
    "Sh", "Shch", "", "Y", "", "E", "Yu", "Ya",  // U+0428 ШЩЪЫЬЭЮЯ
    "a", "b", "v", "g", "d", "e", "zh", "z",  // U+0430 абвгдежз
    "i", "y", "k", "l", "m", "n", "o", "p",  // U+0438 ийклмноп
    "r", "s", "t", "u", "f", "kh", "ts", "ch",  // U+0440 рстуфхцч
    "sh", "shch", "", "y", "", "e", "yu", "ya",  // U+0448 шщъыьэюя
    "e", "e", "dj", "g", "ye", "dz", "i", "yi",  // U+0450 ѐёђѓєѕії
    "j", "lj", "nj", "c", "k", "i", "u", "dz",  // U+0458 јљњћќѝўџ
};

// Latin Extended Additional (Vietnamese among others), from U+1E00.
constexpr std::string_view kLatinAdditional[] = {
    "A", "a", "B", "b", "B", "b", "B", "b",  // U+1E00 ḀḁḂḃḄḅḆḇ
    "\xC7", "\xE7", "D", "d", "D", "d", "D", "d",  // U+1E08 ḈḉḊḋḌḍḎḏ
    "D", "d", "D", "d", "E", "e", "E", "e",  // U+1E10 ḐḑḒḓḔḕḖḗ
    "E", "e", "E", "e", "E", "e", "F", "f",  // U+1E18 ḘḙḚḛḜḝḞḟ
    "G", "g", "H", "h", "H", "h", "H", "h",  // U+1E20 ḠḡḢḣḤḥḦḧ
    "H", "h", "H", "h", "I", "i", "\xCF", "\xEF",  // U+1E28 ḨḩḪḫḬḭḮḯ
    "K", "k", "K", "k", "K", "k", "L", "l",  // U+1E30 ḰḱḲḳḴḵḶḷ
    "L", "l", "L", "l", "L", "l", "M", "m",  // U+1E38 ḸḹḺḻḼḽḾḿ
    "M", "m", "M", "m", "N", "n", "N", "n",  // U+1E40 ṀṁṂṃṄṅṆṇ
    "N", "n", "N", "n", "\xD5", "\xF5", "\xD5", "\xF5",  // U+1E48 ṈṉṊṋṌṍṎṏ
    "O", "o", "O", "o", "P", "p", "P", "p",  // U+1E50 ṐṑṒṓṔṕṖṗ
    "R", "r", "R", "r", "R", "r", "R", "r",  // U+1E58 ṘṙṚṛṜṝṞṟ
    "S", "s", "S", "s", "S", "s", "\x8A", "\x9A",  // U+1E60 ṠṡṢṣṤṥṦṧ
    "S", "s", "T", "t", "T", "t", "T", "t",  // U+1E68 ṨṩṪṫṬṭṮṯ
    "T", "t", "U", "u", "U", "u", "U", "u",  // U+1E70 ṰṱṲṳṴṵṶṷ
    "U", "u", "U", "u", "V", "v", "V", "v",  // U+1E78 ṸṹṺṻṼṽṾṿ
    "W", "w", "W", "w", "W", "w", "W", "w",  // U+1E80 ẀẁẂẃẄẅẆẇ
    "W", "w", "X", "x", "X", "x", "Y", "y",  // U+1E88 ẈẉẊẋẌẍẎẏ
    "Z", "z", "Z", "z", "Z", "z", "h", "t",  // U+1E90 ẐẑẒẓẔẕẖẗ
    "w", "y", "a", "s", "", "", "SS", "",  // U+1E98 ẘẙẚẛẜẝẞẟ
    "A", "a", "A", "a", "\xC2", "\xE2", "\xC2", "\xE2",  // U+1EA0 ẠạẢảẤấẦầ
    "\xC2", "\xE2", "\xC2", "\xE2", "A", "a", "A", "a",  // U+1EA8 ẨẩẪẫẬậẮắ
    "A", "a", "A", "a", "A", "a", "A", "a",  // U+1EB0 ẰằẲẳẴẵẶặ
    "E", "e", "E", "e", "E", "e", "\xCA", "\xEA",  // U+1EB8 ẸẹẺẻẼẽẾế
    "\xCA", "\xEA", "\xCA", "\xEA", "\xCA", "\xEA", "E", "e",  // U+1EC0 ỀềỂểỄễỆệ
    "I", "i", "I", "i", "O", "o", "O", "o",  // U+1EC8 ỈỉỊịỌọỎỏ
    "\xD4", "\xF4", "\xD4", "\xF4", "\xD4", "\xF4", "\xD4", "\xF4",  // U+1ED0 ỐốỒồỔổỖỗ
    "O", "o", "O", "o", "O", "o", "O", "o",  // U+1ED8 ỘộỚớỜờỞở
    "O", "o", "O", "o", "U", "u", "U", "u",  // U+1EE0 ỠỡỢợỤụỦủ
    "U", "u", "U", "u", "U", "u", "U", "u",  // U+1EE8 ỨứỪừỬửỮữ
    "U", "u", "Y", "y", "Y", "y", "Y", "y",  // U+1EF0 ỰựỲỳỴỵỶỷ
    "Y", "y", "", "", "", "", "Y", "y",  // U+1EF8 ỸỹỺỻỼỽỾỿ
};

// General Punctuation, from U+2000.
constexpr std::string_view kPunctuation[] = {
    " ", " ", " ", " ", " ", " ", " ", " ",  // U+2000 ........
    " ", " ", " ", "", "", "", "", "",  // U+2008 ........
    "-", "-", "-", "\x96", "\x97", "\x97", "||", "",  // U+2010 ‐‑‒–—―‖‗
    "\x91", "\x92", "\x82", "\x91", "\x93", "\x94", "\x84", "\x93",  // U+2018 ‘’‚‛“”„‟
    "\x86", "\x87", "\x95", "", ".", "..", "\x85", "-",  // U+2020 †‡•‣․‥…‧
    " ", " ", "", "", "", "", "", " ",  // U+2028 ........
    "\x89", "", "'", "\"", "", "`", "", "",  // U+2030 ‰‱′″‴‵‶‷
    "", "\x8B", "\x9B", "", "", "", "", "",  // U+2038 ‸‹›※‼‽‾‿
};

static_assert(std::size(kLatinExtended) == 0x0250 - 0x0100);
static_assert(std::size(kCyrillic) == 0x0460 - 0x0400);
static_assert(std::size(kLatinAdditional) == 0x1F00 - 0x1E00);
static_assert(std::size(kPunctuation) == 0x2040 - 0x2000);

struct Block {
  char32_t first;
  const std::string_view* spellings;
  std::size_t count;
};

constexpr std::array<Block, 4> kBlocks = {{
    {0x0100, kLatinExtended, std::size(kLatinExtended)},
    {0x0400, kCyrillic, std::size(kCyrillic)},
    {0x1E00, kLatinAdditional, std::size(kLatinAdditional)},
    {0x2000, kPunctuation, std::size(kPunctuation)},
}};

}  // namespace

std::optional<std::string_view> TransliterationOf(char32_t codePoint) {
  for (const Block& block : kBlocks) {
    if (codePoint >= block.first && codePoint - block.first < block.count) {
      return block.spellings[codePoint - block.first];
    }
  }
  return std::nullopt;
}

}  // namespace alm::dbgen
