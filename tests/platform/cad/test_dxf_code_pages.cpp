// Texts of drawings before 2007 in every code page the host reads: a text
// of the page's own script, written by another program (Python's codecs),
// read, written again beside it and read again whole; an independent reader
// (python3-ezdxf) reads what the program wrote.
#include "cad_test_util.h"

#include "platform/cad/dxf/codepage.h"
#include "support/ezdxf_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Sample {
    std::string page;   // $DWGCODEPAGE
    const char* python; // Python's codec of the page
    std::string text;   // in the page's own script
    bool ezdxf;         // python3-ezdxf reads the page
};

// Hebrew and Vietnamese lost the last character of a text (the converter
// held it back to join it with a mark that might follow), Johab read the
// escape's backslash as the won sign, and Japanese wrote the cent, pound
// and not signs as their full-width look-alikes.
const Sample kSamples[] = {
    {"ASCII", "ascii", "CAD\\net {M-12} ~", false},
    {"ISO8859-1", "iso8859_1", "Düsseldorf Straße Ærø ¢ £ ¬", false},
    {"ISO8859-2", "iso8859_2", "Łódź Žluťoučký kůň", false},
    {"ISO8859-3", "iso8859_3", "Ħamrun Ġnien Ż ħ", false},
    {"ISO8859-4", "iso8859_4", "Ķekava Ŗ Ņ ū ĸ", false},
    {"ISO8859-5", "iso8859_5", "Москва улица №", false},
    {"ISO8859-6", "iso8859_6", "شارع الملك ؟", false},
    {"ISO8859-7", "iso8859_7", "Αθήνα οδός", false},
    {"ISO8859-8", "iso8859_8", "שלום רחוב", false},
    {"ISO8859-9", "iso8859_9", "İstanbul ğüşöç", false},
    {"ISO8859-10", "iso8859_10", "Þórshöfn ŋ ŧ Ŋ", false},
    {"DOS437", "cp437", "Zürich ½ ░▒▓ ± ƒ", false},
    {"DOS850", "cp850", "Ñandú Ø ¢ £ ¬", false},
    {"DOS852", "cp852", "Łódź Český ů", false},
    {"DOS855", "cp855", "Москва улица", false},
    {"DOS857", "cp857", "İstanbul ğ ş ı", false},
    {"DOS860", "cp860", "São João ç Õ", false},
    {"DOS861", "cp861", "Þórshöfn Ð ð þ", false},
    {"DOS863", "cp863", "Québec çà è ¶", false},
    {"DOS864", "cp864", "ﺷﺎﺭﻉ ٣٤", false},
    {"DOS865", "cp865", "Ærø Øst å ¤", false},
    {"DOS869", "cp869", "Αθήνα οδός", false},
    {"DOS932", "cp932", "東京都 下水道 ｶﾀｶﾅ 表 ソ", false},
    {"MACINTOSH", "mac_roman", "Café naïve ∂ ∑ π", false},
    {"BIG5", "big5", "臺北市 許功蓋 下水道", false},
    {"KSC5601", "euc_kr", "서울시 하수도", false},
    {"JOHAB", "johab", "한국 하수도 똠방", false},
    {"DOS866", "cp866", "Москва улица ё", false},
    {"ANSI_1250", "cp1250", "Łódź Žluťoučký kůň", true},
    {"ANSI_1251", "cp1251", "Москва улица ё", true},
    {"ANSI_1252", "cp1252", "Düsseldorf – Straße € ¢ £ ¬", true},
    {"GB2312", "gb2312", "北京市 污水管", false},
    {"ANSI_1253", "cp1253", "Αθήνα οδός", true},
    {"ANSI_1254", "cp1254", "İstanbul ğüşöç", true},
    {"ANSI_1255", "cp1255", "שלום שָׁלוֹם", true},
    {"ANSI_1256", "cp1256", "شارع الملك", true},
    {"ANSI_1257", "cp1257", "Rīga Kaunas ė ų", true},
    {"ANSI_874", "cp874", "กรุงเทพ ท่อ", true},
    {"ANSI_932", "cp932", "東京都 下水道 ｶﾀｶﾅ 表 ソ ¢ £ ¬", true},
    {"ANSI_936", "gbk", "北京市 污水管 繁體", true},
    {"ANSI_949", "cp949", "서울시 하수도 똠방각하", true},
    {"ANSI_950", "cp950", "臺北市 許功蓋 下水道", true},
    {"ANSI_1361", "johab", "한국 하수도 똠방", false},
    {"ANSI_1258", "cp1258", "Hà Nội Hà Nô\u0323i đươ\u0300ng", true},
};

// Every sample also ends in a character no code page holds: its escape.
const std::string kBeyond = " \U0001F6BD";

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(DxfCodePages, theTableHoldsEveryCodePageTheHostReads)
{
    std::vector<std::string> table;
    for (const Sample& s : kSamples)
        table.push_back(s.page);
    const auto names = cad::dxf::codePageNames();
    EXPECT_EQ(table, std::vector<std::string>(names.begin(), names.end()));
}

TEST(DxfCodePages, aTextOfEachPagesOwnScriptIsReadWrittenAndReadAgainWhole)
{
    const fs::path dir = testsupport::scratchDir();
    const fs::path made = dir / "made";
    fs::create_directories(made);
    {
        cadtest::Host h;
        h.doc.ModelSpace().AddText("@@SAMPLE@@", {0, 0, 0}, 2.5);
        h.doc.SaveAs(dir / "template.dxf");
    }
    std::vector<std::string> args{"write", (dir / "template.dxf").string(), made.string()};
    for (const Sample& s : kSamples)
        args.insert(args.end(), {s.page, s.python, s.text + kBeyond});
    std::map<std::string, std::string> storedHex; // as the other program wrote each text
    std::istringstream written(testsupport::pythonScript("tests/platform/cad/code_pages.py", args));
    for (std::string page, hex; written >> page >> hex;)
        storedHex[page] = hex;
    ASSERT_EQ(storedHex.size(), std::size(kSamples)) << written.str();

    std::vector<std::string> forEzdxf{"read"};
    for (const Sample& s : kSamples) {
        const std::string text = s.text + kBeyond;
        cad::Application app;
        cad::Document& doc = app.Documents().Open(made / (s.page + ".dxf"));
        EXPECT_TRUE(doc.findings().empty()) << s.page << ": " << doc.findings().front().text;
        EXPECT_EQ(doc.ModelSpace().entities().at(0).TextString(), text) << s.page;
        doc.ModelSpace().AddText(text, {0, 10, 0}, 2.5);
        const fs::path saved = dir / (s.page + ".dxf");
        doc.SaveAs(saved);

        // The text read is kept as it was; the one the program wrote has
        // the same bytes, the escape at its end whole.
        const std::string bytes = testsupport::readFile(saved);
        std::string line;
        for (std::size_t k = 0; k + 1 < storedHex[s.page].size(); k += 2)
            line += static_cast<char>(std::stoi(storedHex[s.page].substr(k, 2), nullptr, 16));
        EXPECT_EQ(count(bytes, "\n" + line + "\n"), 2U) << s.page << ": " << storedHex[s.page];
        EXPECT_NE(line.find(" \\U+D83D\\U+DEBD"), std::string::npos) << s.page;

        cad::Application other;
        const auto again = other.Documents().Open(saved).ModelSpace().entities();
        EXPECT_EQ(again.at(0).TextString(), text) << s.page;
        EXPECT_EQ(again.at(1).TextString(), text) << s.page;
        if (s.ezdxf)
            forEzdxf.push_back(saved.string());
    }
    // Japanese has only the full-width look-alikes of these: escapes.
    EXPECT_NE(testsupport::readFile(dir / "ANSI_932.dxf").find("\\U+00A2 \\U+00A3 \\U+00AC"),
              std::string::npos);

    std::istringstream read(testsupport::pythonScript("tests/platform/cad/code_pages.py", forEzdxf));
    std::map<std::string, std::vector<std::string>> byFile;
    for (std::string l; std::getline(read, l);) {
        const auto tab = l.find('\t');
        ASSERT_NE(tab, std::string::npos) << read.str();
        byFile[l.substr(0, tab)].push_back(l.substr(tab + 1));
    }
    for (const Sample& s : kSamples)
        if (s.ezdxf) {
            EXPECT_EQ(byFile[(dir / (s.page + ".dxf")).string()],
                      (std::vector<std::string>{s.text + kBeyond, s.text + kBeyond}))
                << s.page;
        }
}

} // namespace
