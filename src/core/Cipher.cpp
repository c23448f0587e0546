#include "core/Cipher.h"

#include <QHash>

namespace Cipher {

namespace {
struct Kode {
    char16_t huruf;
    const char* kode;
};

// Fixed for the life of the stored passwords: never change an entry.
constexpr Kode kTabel[] = {
    {u'a', "lNR"},
    {u'b', "jeE"},
    {u'c', "v^k"},
    {u'd', "M)h"},
    {u'e', "@)d"},
    {u'f', "po;"},
    {u'g', ";,e"},
    {u'h', "%0x"},
    {u'i', "ivn"},
    {u'j', "xd]"},
    {u'k', "%=h"},
    {u'l', "B[z"},
    {u'm', "+>o"},
    {u'n', "O5_"},
    {u'o', ";Bx"},
    {u'p', "?Lg"},
    {u'q', "MWA"},
    {u'r', "]_;"},
    {u's', "R<w"},
    {u't', "wz{"},
    {u'u', "$Z}"},
    {u'v', "p(H"},
    {u'w', "sUS"},
    {u'x', ";=h"},
    {u'y', ">A_"},
    {u'z', "'Rw"},
    {u'0', "U@l"},
    {u'1', "xa$"},
    {u'2', "PU@"},
    {u'3', "H.>"},
    {u'4', "HZD"},
    {u'5', "M.E"},
    {u'6', ">lT"},
    {u'7', "?:H"},
    {u'8', "G:G"},
    {u'9', "Z<0"},
    {u'A', "|w8"},
    {u'B', "o72"},
    {u'C', "EfL"},
    {u'D', "MXu"},
    {u'E', "uJ6"},
    {u'F', "Z4/"},
    {u'G', ",:I"},
    {u'H', ";MG"},
    {u'I', "U/W"},
    {u'J', "3pR"},
    {u'K', "SH2"},
    {u'L', "u(v"},
    {u'M', "Fy{"},
    {u'N', "'d]"},
    {u'O', "x]F"},
    {u'P', "F*&"},
    {u'Q', "B9D"},
    {u'R', "yzu"},
    {u'S', "29Q"},
    {u'T', "J''"},
    {u'U', "?$G"},
    {u'V', "y6'"},
    {u'W', "e@:"},
    {u'X', "![,"},
    {u'Y', "?c1"},
    {u'Z', "n-o"},
    {u' ', "b!*"},
    {u'"', "{ir"},
    {u'!', "S=?"},
    {u'#', "T&T"},
    {u'$', "ti-"},
    {u'%', "??%"},
    {u'&', "5OO"},
    {u'\'', "\\!W"},
    {u'(', "gx,"},
    {u')', "3-Y"},
    {u'*', "v(C"},
    {u'+', ")nE"},
    {u',', "rV2"},
    {u'-', "lN;"},
    {u'.', "bTj"},
    {u'/', "lsi"},
    {u':', "qJw"},
    {u';', "H|0"},
    {u'<', "Sfw"},
    {u'=', "\\5G"},
    {u'>', "iAm"},
    {u'?', "}0U"},
    {u'@', "?9R"},
    {u'[', "9?A"},
    {u'\\', "bgi"},
    {u']', "NA+"},
    {u'^', "*U>"},
    {u'_', "Mr2"},
    {u'{', "6Jk"},
    {u'|', "J6*"},
    {u'}', "5.q"},
};

const QHash<QChar, QString>& keKode() {
    static const QHash<QChar, QString> h = [] {
        QHash<QChar, QString> m;
        for (const Kode& k : kTabel) m.insert(QChar(k.huruf), QString::fromLatin1(k.kode));
        return m;
    }();
    return h;
}

const QHash<QString, QChar>& keHuruf() {
    static const QHash<QString, QChar> h = [] {
        QHash<QString, QChar> m;
        for (const Kode& k : kTabel) m.insert(QString::fromLatin1(k.kode), QChar(k.huruf));
        return m;
    }();
    return h;
}
}  // namespace

int ukuranTabel() { return int(sizeof(kTabel) / sizeof(kTabel[0])); }

QStringList semuaKode() {
    QStringList out;
    for (const Kode& k : kTabel) out << QString::fromLatin1(k.kode);
    return out;
}

QString Encrypt(const QString& teks) {
    QString out;
    out.reserve(teks.size() * 3);
    const auto& m = keKode();
    for (QChar c : teks) {
        auto it = m.constFind(c);
        if (it != m.constEnd())
            out += *it;
        else
            out += c;
    }
    return out;
}

QString Decrypt(const QString& teks) {
    QString out;
    const auto& m = keHuruf();
    for (int i = 0; i < teks.size(); i += 3) {
        const QString grup = teks.mid(i, 3);
        auto it = m.constFind(grup);
        if (it != m.constEnd())
            out += *it;
        else
            out += grup;
    }
    return out;
}

}  // namespace Cipher
