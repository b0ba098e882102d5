#include "platform/sheet/xml_encoding.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

namespace sheet::xml {

namespace {

// Where the value of the declaration's encoding stands (offset and length
// between its quotes); none without a declaration or an encoding in it.
std::optional<std::pair<std::size_t, std::size_t>> declaredEncoding(std::string_view text)
{
    if (!text.starts_with("<?xml"))
        return std::nullopt;
    const std::string_view decl = text.substr(0, text.find("?>"));
    const std::size_t name = decl.find("encoding");
    if (name == std::string_view::npos)
        return std::nullopt;
    std::size_t p = name + 8;
    while (p < decl.size() && (decl[p] == ' ' || decl[p] == '=' || decl[p] == '\t'))
        ++p;
    if (p >= decl.size() || (decl[p] != '"' && decl[p] != '\''))
        return std::nullopt;
    const std::size_t close = decl.find(decl[p], p + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    return std::make_pair(p + 1, close - p - 1);
}

std::string lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The text decoded from `bytes` in `encoding` as UTF-8, its declaration
// naming UTF-8.
PartText decoded(const std::string& bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QString text =
        decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    PartText out{text.toUtf8().toStdString(), {}};
    if (const auto at = declaredEncoding(out.text))
        out.text.replace(at->first, at->second, "UTF-8");
    return out;
}

} // namespace

PartText utf8Part(std::string bytes)
{
    const auto wide = QStringConverter::encodingForData(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), u'<');
    if (wide && *wide != QStringConverter::Utf8) {
        const bool utf16 = *wide == QStringConverter::Utf16LE || *wide == QStringConverter::Utf16BE;
        const std::size_t unit = utf16 ? 2 : 4;
        if (bytes.size() % unit != 0)
            return {{},
                    std::string("is written in ") + (utf16 ? "UTF-16" : "UTF-32")
                        + " but ends within a character (" + std::to_string(bytes.size())
                        + " bytes)"};
        return decoded(bytes, *wide);
    }
    const auto at = declaredEncoding(bytes);
    if (!at)
        return {std::move(bytes), {}};
    const std::string name = bytes.substr(at->first, at->second);
    const std::string key = lower(name);
    if (key == "us-ascii" || key == "ascii")
        return {std::move(bytes), {}};
    const auto encoding = QStringConverter::encodingForName(name.c_str());
    if (encoding == QStringConverter::Latin1)
        return decoded(bytes, *encoding);
    if (!encoding || *encoding == QStringConverter::System)
        return {{},
                "is written in the encoding \"" + name
                    + "\", which the program does not read (it reads UTF-8, UTF-16 and "
                      "ISO-8859-1); save the workbook again as an .xlsx workbook"};
    // UTF-8, or a UTF-16 or UTF-32 that its bytes belie: the bytes decide.
    return {std::move(bytes), {}};
}

} // namespace sheet::xml
