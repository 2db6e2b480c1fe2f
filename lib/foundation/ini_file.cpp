#include "ini_file.h"

#include "text_file.h"

#include <QFile>
#include <QLocale>

namespace {

// One line of the file as it stood: a section head, a key line, or anything else
// (comments, blank lines), kept verbatim.
struct Line {
    enum Kind { Other, Section, Key } kind = Other;
    QString text;   // the raw line for Other, the name for Section and Key
    QString value;  // for Key
};

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

struct TIniFile::Impl {
    QString fileName;
    bool autoSave = true;
    bool dirty = false;
    TTextEncoding encoding = TTextEncoding::Utf8Bom;
    QList<Line> lines;

    // Index of the section head, or -1.
    int FindSection(const QString& section) const
    {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].kind == Line::Section && SameName(lines[i].text, section))
                return i;
        return -1;
    }

    // Index of the key line within the section, or -1.
    int FindKey(const QString& section, const QString& key) const
    {
        const int s = FindSection(section);
        if (s < 0)
            return -1;
        for (int i = s + 1; i < lines.size() && lines[i].kind != Line::Section; ++i)
            if (lines[i].kind == Line::Key && SameName(lines[i].text, key))
                return i;
        return -1;
    }

    // The index behind the last key line of the section (where a new key goes).
    int SectionEnd(int s) const
    {
        int end = s + 1;
        for (int i = s + 1; i < lines.size() && lines[i].kind != Line::Section; ++i)
            if (lines[i].kind == Line::Key)
                end = i + 1;
        return end;
    }

    void Parse(const QString& content)
    {
        const QStringList raw = content.split(u'\n');
        for (int i = 0; i < raw.size(); ++i) {
            QString l = raw[i];
            if (l.endsWith(u'\r'))
                l.chop(1);
            if (i == raw.size() - 1 && l.isEmpty())
                break;  // the final line break
            const QString t = l.trimmed();
            Line line;
            if (t.startsWith(u'[') && t.contains(u']')) {
                line.kind = Line::Section;
                line.text = t.mid(1, t.indexOf(u']') - 1).trimmed();
            } else if (!t.startsWith(u';') && t.contains(u'=')) {
                const int eq = l.indexOf(u'=');
                line.kind = Line::Key;
                line.text = l.left(eq).trimmed();
                line.value = l.mid(eq + 1).trimmed();
            } else {
                line.text = l;
            }
            lines.append(line);
        }
    }

    QString Render() const
    {
        QString out;
        for (const Line& l : lines) {
            switch (l.kind) {
            case Line::Section:
                out += u'[' + l.text + u"]\r\n"_qs;
                break;
            case Line::Key:
                out += l.text + u'=' + l.value + u"\r\n"_qs;
                break;
            case Line::Other:
                out += l.text + u"\r\n"_qs;
                break;
            }
        }
        return out;
    }
};

TIniFile::TIniFile(const QString& FileName, bool AutoSave) : d(std::make_unique<Impl>())
{
    d->fileName = FileName;
    d->autoSave = AutoSave;
    TTextEncoding enc = TTextEncoding::Utf8Bom;
    QString content;
    if (ReadTextFile(FileName, content, enc)) {
        d->encoding = enc;
        d->Parse(content);
    }
}

TIniFile::~TIniFile()
{
    if (d->autoSave && d->dirty)
        UpdateFile();
}

const QString& TIniFile::FileName() const
{
    return d->fileName;
}

QString TIniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) const
{
    const int k = d->FindKey(Section, Ident);
    return k < 0 ? Default : d->lines[k].value;
}

int TIniFile::ReadInteger(const QString& Section, const QString& Ident, int Default) const
{
    const QString s = ReadString(Section, Ident, QString()).trimmed();
    if (s.isEmpty())
        return Default;
    bool ok = false;
    const int v = s.startsWith(u"0x", Qt::CaseInsensitive) ? s.mid(2).toInt(&ok, 16) : s.toInt(&ok);
    return ok ? v : Default;
}

bool TIniFile::ReadBool(const QString& Section, const QString& Ident, bool Default) const
{
    const QString s = ReadString(Section, Ident, QString()).trimmed();
    if (s.isEmpty())
        return Default;
    if (SameName(s, u"true"_qs) || SameName(s, u"yes"_qs))
        return true;
    if (SameName(s, u"false"_qs) || SameName(s, u"no"_qs))
        return false;
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? v != 0 : Default;
}

double TIniFile::ReadFloat(const QString& Section, const QString& Ident, double Default) const
{
    QString s = ReadString(Section, Ident, QString()).trimmed();
    if (s.isEmpty())
        return Default;
    s.replace(u',', u'.');
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    return ok ? v : Default;
}

void TIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    // Line breaks would split the entry; they become blanks.
    QString v = Value;
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    const int k = d->FindKey(Section, Ident);
    if (k >= 0) {
        if (d->lines[k].value != v) {
            d->lines[k].value = v;
            d->dirty = true;
        }
        return;
    }
    Line key;
    key.kind = Line::Key;
    key.text = Ident.trimmed();
    key.value = v;
    int s = d->FindSection(Section);
    if (s < 0) {
        if (!d->lines.isEmpty() && !(d->lines.last().kind == Line::Other && d->lines.last().text.trimmed().isEmpty())) {
            Line blank;
            d->lines.append(blank);
        }
        Line head;
        head.kind = Line::Section;
        head.text = Section.trimmed();
        d->lines.append(head);
        d->lines.append(key);
    } else {
        d->lines.insert(d->SectionEnd(s), key);
    }
    d->dirty = true;
}

void TIniFile::WriteInteger(const QString& Section, const QString& Ident, int Value)
{
    WriteString(Section, Ident, QString::number(Value));
}

void TIniFile::WriteBool(const QString& Section, const QString& Ident, bool Value)
{
    WriteString(Section, Ident, Value ? u"1"_qs : u"0"_qs);
}

void TIniFile::WriteFloat(const QString& Section, const QString& Ident, double Value)
{
    WriteString(Section, Ident, QLocale::c().toString(Value, 'g', 15));
}

bool TIniFile::SectionExists(const QString& Section) const
{
    return d->FindSection(Section) >= 0;
}

bool TIniFile::ValueExists(const QString& Section, const QString& Ident) const
{
    return d->FindKey(Section, Ident) >= 0;
}

QStringList TIniFile::ReadSections() const
{
    QStringList out;
    for (const Line& l : d->lines)
        if (l.kind == Line::Section)
            out.append(l.text);
    return out;
}

QStringList TIniFile::ReadSection(const QString& Section) const
{
    QStringList out;
    const int s = d->FindSection(Section);
    if (s < 0)
        return out;
    for (int i = s + 1; i < d->lines.size() && d->lines[i].kind != Line::Section; ++i)
        if (d->lines[i].kind == Line::Key)
            out.append(d->lines[i].text);
    return out;
}

QStringList TIniFile::ReadSectionValues(const QString& Section) const
{
    QStringList out;
    const int s = d->FindSection(Section);
    if (s < 0)
        return out;
    for (int i = s + 1; i < d->lines.size() && d->lines[i].kind != Line::Section; ++i)
        if (d->lines[i].kind == Line::Key)
            out.append(d->lines[i].text + u'=' + d->lines[i].value);
    return out;
}

void TIniFile::EraseSection(const QString& Section)
{
    const int s = d->FindSection(Section);
    if (s < 0)
        return;
    int end = s + 1;
    while (end < d->lines.size() && d->lines[end].kind != Line::Section)
        ++end;
    d->lines.remove(s, end - s);
    d->dirty = true;
}

void TIniFile::DeleteKey(const QString& Section, const QString& Ident)
{
    const int k = d->FindKey(Section, Ident);
    if (k < 0)
        return;
    d->lines.removeAt(k);
    d->dirty = true;
}

bool TIniFile::UpdateFile()
{
    if (!WriteTextFile(d->fileName, d->Render(), d->encoding))
        return false;
    d->dirty = false;
    return true;
}
