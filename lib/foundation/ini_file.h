#ifndef FOUNDATION_INI_FILE_H
#define FOUNDATION_INI_FILE_H

#include <QString>
#include <QStringList>

#include <memory>

// An INI file with the semantics of the files this system has always used:
// sections and keys compare case-insensitively, keys may contain blanks, values are
// kept verbatim (no escaping, no splitting at commas), comments (";") and unknown lines
// survive a rewrite. The file is read when the object is made; writes change the copy
// in memory and UpdateFile stores it through a temporary file renamed into place,
// keeping the file's encoding (UTF-8 with BOM, plain UTF-8, or Windows-1252).
class TIniFile {
public:
    explicit TIniFile(const QString& FileName, bool AutoSave = true);
    ~TIniFile();  // saves pending changes when AutoSave is on
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const QString& FileName() const;

    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
    int ReadInteger(const QString& Section, const QString& Ident, int Default) const;
    bool ReadBool(const QString& Section, const QString& Ident, bool Default) const;
    double ReadFloat(const QString& Section, const QString& Ident, double Default) const;

    void WriteString(const QString& Section, const QString& Ident, const QString& Value);
    void WriteInteger(const QString& Section, const QString& Ident, int Value);
    void WriteBool(const QString& Section, const QString& Ident, bool Value);  // "1" / "0"
    void WriteFloat(const QString& Section, const QString& Ident, double Value);

    bool SectionExists(const QString& Section) const;
    bool ValueExists(const QString& Section, const QString& Ident) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& Section) const;         // the keys, in file order
    QStringList ReadSectionValues(const QString& Section) const;   // "key=value" lines, in file order
    void EraseSection(const QString& Section);
    void DeleteKey(const QString& Section, const QString& Ident);

    // Writes pending changes; false (and the old file untouched) when it cannot be written.
    bool UpdateFile();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

#endif
