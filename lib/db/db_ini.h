#ifndef DB_DB_INI_H
#define DB_DB_INI_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The connection file in memory, read from db.ini or from lines given by a caller.
// Sections and keys compare case-insensitively; the first section and the first key of
// a name count; values are kept verbatim.
class TDbIni {
public:
    using TKeyValues = QList<QPair<QString, QString>>;

    TDbIni() = default;
    static TDbIni FromFile(const QString& FileName);
    static TDbIni FromLines(const QStringList& Lines);

    const QString& FileName() const { return FFileName; }  // empty for lines held in memory
    bool SectionExists(const QString& Section) const;
    bool ValueExists(const QString& Section, const QString& Key) const;
    QString ReadString(const QString& Section, const QString& Key, const QString& Default = QString()) const;
    bool ReadBool(const QString& Section, const QString& Key, bool Default) const;
    QStringList Sections() const;
    // The key/value pairs of a section, in file order.
    TKeyValues SectionValues(const QString& Section) const;

private:
    int Find(const QString& Section) const;

    QString FFileName;
    QList<QPair<QString, TKeyValues>> FSections;
};

#endif
