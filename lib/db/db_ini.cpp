#include "db_ini.h"

#include "conversions.h"
#include "ini_file.h"

#include <QFileInfo>

TDbIni TDbIni::FromFile(const QString& FileName)
{
    TDbIni ini;
    ini.FFileName = FileName;
    if (!QFileInfo::exists(FileName))
        return ini;
    const TIniFile file(FileName, false);
    for (const QString& section : file.ReadSections()) {
        if (ini.Find(section) >= 0)
            continue;
        TKeyValues values;
        for (const QString& line : file.ReadSectionValues(section)) {
            const int eq = line.indexOf(u'=');
            values.append({line.left(eq), line.mid(eq + 1)});
        }
        ini.FSections.append({section, values});
    }
    return ini;
}

TDbIni TDbIni::FromLines(const QStringList& Lines)
{
    TDbIni ini;
    int current = -1;
    for (const QString& raw : Lines) {
        const QString t = raw.trimmed();
        if (t.startsWith(u'[') && t.contains(u']')) {
            const QString name = t.mid(1, t.indexOf(u']') - 1).trimmed();
            current = ini.Find(name);
            if (current < 0) {
                ini.FSections.append({name, {}});
                current = ini.FSections.size() - 1;
            }
        } else if (current >= 0 && !t.startsWith(u';') && t.contains(u'=')) {
            const int eq = raw.indexOf(u'=');
            ini.FSections[current].second.append({raw.left(eq).trimmed(), raw.mid(eq + 1).trimmed()});
        }
    }
    return ini;
}

int TDbIni::Find(const QString& Section) const
{
    for (int i = 0; i < FSections.size(); ++i)
        if (FSections[i].first.compare(Section, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TDbIni::SectionExists(const QString& Section) const
{
    return Find(Section) >= 0;
}

bool TDbIni::ValueExists(const QString& Section, const QString& Key) const
{
    const int s = Find(Section);
    if (s < 0)
        return false;
    for (const auto& kv : FSections[s].second)
        if (kv.first.compare(Key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString TDbIni::ReadString(const QString& Section, const QString& Key, const QString& Default) const
{
    const int s = Find(Section);
    if (s < 0)
        return Default;
    for (const auto& kv : FSections[s].second)
        if (kv.first.compare(Key, Qt::CaseInsensitive) == 0)
            return kv.second;
    return Default;
}

bool TDbIni::ReadBool(const QString& Section, const QString& Key, bool Default) const
{
    if (!ValueExists(Section, Key))
        return Default;
    return atoi(ReadString(Section, Key)) != 0;
}

QStringList TDbIni::Sections() const
{
    QStringList names;
    for (const auto& s : FSections)
        names.append(s.first);
    return names;
}

TDbIni::TKeyValues TDbIni::SectionValues(const QString& Section) const
{
    const int s = Find(Section);
    return s < 0 ? TKeyValues() : FSections[s].second;
}
