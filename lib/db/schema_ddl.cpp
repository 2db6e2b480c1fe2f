#include "schema_ddl.h"

#include <QSet>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

bool IsTextKind(TColumnKind Kind)
{
    return Kind == TColumnKind::String || Kind == TColumnKind::Char || Kind == TColumnKind::Text;
}

QString NullText(bool Nullable)
{
    return Nullable ? u" NULL"_s : u" NOT NULL"_s;
}

// The default of a column from the list, or null.
const TColumnDefault* FindDefault(std::span<const TColumnDefault> Defaults, const QString& Table, const QString& Column)
{
    for (const TColumnDefault& d : Defaults)
        if (Table.compare(QLatin1String(d.Table), Qt::CaseInsensitive) == 0
            && Column.compare(QLatin1String(d.Column), Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

// A random (version 4) GUID in braces, upper case, built by the server: Hex gives the
// upper-case hex text of that many random bytes, RandomNumber a random integer, Concat
// joins text expressions.
QString RandomGUIDSQL(QString (*Hex)(int), const QString& RandomNumber, QString (*Concat)(const QStringList&))
{
    const auto tail = [Hex](int Bytes) { return u"substr("_s + Hex(Bytes) + u", 2)"_s; };
    return Concat({u"'{'"_s, Hex(4), u"'-'"_s, Hex(2), u"'-4'"_s, tail(2), u"'-'"_s,
                   u"substr('89AB', 1 + "_s + RandomNumber + u" % 4, 1)"_s, tail(2), u"'-'"_s, Hex(6), u"'}'"_s});
}

// SQLite ------------------------------------------------------------------------------------
// Date-times are ISO texts with milliseconds; the declared types are those the query layer
// reads the field types from.

class TSchemaDDLSQLite : public TSchemaDDL {
public:
    TSQLType Kind() const override { return SQL_SQLITE; }
    QString Quote(const QString& Name) const override { return u'"' + Name + u'"'; }
    QString ColumnType(const TColumnDef& Column, const TTableDef&) const override
    {
        switch (Column.Kind) {
        case TColumnKind::Int64: return u"BIGINT"_s;
        case TColumnKind::Double: return u"DOUBLE PRECISION"_s;
        case TColumnKind::Bool: return u"TINYINT"_s;
        case TColumnKind::Char: return u"VARCHAR(1)"_s;
        case TColumnKind::String: return u"VARCHAR(%1)"_s.arg(Column.Length);
        case TColumnKind::Text: return u"TEXT"_s;
        case TColumnKind::DateTime:
        case TColumnKind::DateTimeEx: return u"DATETIME"_s;
        default: return u"INTEGER"_s;
        }
    }
    QString DefaultValue(const QString& Portable) const override
    {
        if (Portable.compare(u"CURRENT_TIMESTAMP"_s, Qt::CaseInsensitive) == 0)
            return u"(strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))"_s;
        return TSchemaDDL::DefaultValue(Portable);
    }
    QString UTCNowSQL() const override { return u"strftime('%Y-%m-%d %H:%M:%f', 'now')"_s; }
    QString NewGUIDSQL() const override
    {
        return RandomGUIDSQL([](int Bytes) { return u"hex(randomblob(%1))"_s.arg(Bytes); }, u"abs(random())"_s,
                             [](const QStringList& Parts) { return Parts.join(u" || "_s); });
    }

protected:
    QString IdentityDeclaration(const TColumnDef& Column, bool) const override
    {
        return Quote(Column.Column()) + u" INTEGER PRIMARY KEY AUTOINCREMENT"_s;
    }
    QString KeyTextSuffix() const override { return u" COLLATE NOCASE"_s; }
    bool IndexNamesAreGlobal() const override { return true; }
    QStringList KeyConstraints(const TTableDef&, const QStringList& Keys, const TColumnDef* Identity) const override
    {
        // The identity is the primary key; a described key beside it stays unique.
        if (Keys.isEmpty())
            return {};
        return {(Identity ? u"UNIQUE ("_s : u"PRIMARY KEY ("_s) + QuotedList(Keys) + u')'};
    }
};

// MariaDB -----------------------------------------------------------------------------------
// InnoDB, utf8mb4. A row of VARCHAR columns may not exceed 65535 bytes (four per character),
// so the longest text columns that are no key become TEXT until the row fits; indexes on
// TEXT columns take a prefix.

constexpr int MariaDBRowBudget = 65000;
constexpr int MariaDBIndexPrefix = 191;

class TSchemaDDLMariaDB : public TSchemaDDL {
public:
    TSQLType Kind() const override { return SQL_MYSQL; }
    QString Quote(const QString& Name) const override { return u'`' + Name + u'`'; }
    QString ColumnType(const TColumnDef& Column, const TTableDef& Table) const override
    {
        switch (Column.Kind) {
        case TColumnKind::Int64: return u"BIGINT"_s;
        case TColumnKind::Double: return u"DOUBLE"_s;
        case TColumnKind::Bool: return u"TINYINT"_s;
        case TColumnKind::Char: return u"VARCHAR(1)"_s;
        case TColumnKind::String:
            if (WideColumns(Table).contains(Column.Column().toLower()))
                return u"TEXT"_s;
            return u"VARCHAR(%1)"_s.arg(Column.Length);
        case TColumnKind::Text: return u"LONGTEXT"_s;
        case TColumnKind::DateTime:
        case TColumnKind::DateTimeEx: return u"DATETIME(3)"_s;
        default: return u"INT"_s;
        }
    }
    QString DefaultValue(const QString& Portable) const override
    {
        if (Portable.compare(u"CURRENT_TIMESTAMP"_s, Qt::CaseInsensitive) == 0)
            return u"CURRENT_TIMESTAMP(3)"_s;
        return TSchemaDDL::DefaultValue(Portable);
    }
    QString UTCNowSQL() const override { return u"UTC_TIMESTAMP(3)"_s; }
    // Random (version 4) like the other kinds: UUID() is made from the time and the host.
    QString NewGUIDSQL() const override
    {
        return RandomGUIDSQL([](int Bytes) { return u"HEX(RANDOM_BYTES(%1))"_s.arg(Bytes); },
                             u"ASCII(RANDOM_BYTES(1))"_s,
                             [](const QStringList& Parts) { return u"CONCAT("_s + Parts.join(u", "_s) + u')'; });
    }

protected:
    QString IdentityDeclaration(const TColumnDef& Column, bool) const override
    {
        return Quote(Column.Column()) + u" INT NOT NULL AUTO_INCREMENT"_s;
    }
    QStringList KeyConstraints(const TTableDef&, const QStringList& Keys, const TColumnDef* Identity) const override
    {
        QStringList lines;
        if (!Keys.isEmpty())
            lines << u"PRIMARY KEY ("_s + QuotedList(Keys) + u')';
        if (Identity) {
            if (Keys.isEmpty())
                lines << u"PRIMARY KEY ("_s + Quote(Identity->Column()) + u')';
            else if (!Keys.contains(Identity->Column(), Qt::CaseInsensitive))
                lines << u"UNIQUE KEY ("_s + Quote(Identity->Column()) + u')';
        }
        return lines;
    }
    QString TableOptions() const override
    {
        return u" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci ROW_FORMAT=DYNAMIC"_s;
    }
    QString IndexColumn(const QString& Name, const TColumnDef* Column, const TTableDef* Table) const override
    {
        QString column = Name;
        QString order;
        const int blank = Name.indexOf(u' ');
        if (blank > 0) {
            column = Name.left(blank);
            order = Name.mid(blank);
        }
        const bool text = Column != nullptr
            && (Column->Kind == TColumnKind::Text
                || (Column->Kind == TColumnKind::String && WideColumns(*Table).contains(column.toLower())));
        return Quote(column) + (text ? u"(%1)"_s.arg(MariaDBIndexPrefix) : QString()) + order;
    }

private:
    // The names (lower case) of the String columns that are declared TEXT.
    static QSet<QString> WideColumns(const TTableDef& Table)
    {
        int bytes = 0;
        std::vector<const TColumnDef*> candidates;
        for (const TColumnDef* c : TableColumns(Table)) {
            if (c->Kind == TColumnKind::String) {
                bytes += c->Length * 4 + 2;
                if (!c->IsKey())
                    candidates.push_back(c);
            } else {
                bytes += c->HasTZOTwin() ? 12 : 8;
            }
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const TColumnDef* a, const TColumnDef* b) { return a->Length > b->Length; });
        QSet<QString> wide;
        for (const TColumnDef* c : candidates) {
            if (bytes <= MariaDBRowBudget)
                break;
            bytes -= c->Length * 4 + 2 - 12;
            wide.insert(c->Column().toLower());
        }
        return wide;
    }
};

// SQL Server --------------------------------------------------------------------------------

class TSchemaDDLMSSQL : public TSchemaDDL {
public:
    TSQLType Kind() const override { return SQL_MSSQL; }
    QString Quote(const QString& Name) const override { return u'[' + Name + u']'; }
    QString ColumnType(const TColumnDef& Column, const TTableDef&) const override
    {
        switch (Column.Kind) {
        case TColumnKind::Int64: return u"bigint"_s;
        case TColumnKind::Double: return u"float"_s;
        case TColumnKind::Bool: return u"bit"_s;
        case TColumnKind::Char: return u"nchar(1)"_s;
        case TColumnKind::String:
            return Column.Length > 4000 ? u"nvarchar(max)"_s : u"nvarchar(%1)"_s.arg(Column.Length);
        case TColumnKind::Text: return u"nvarchar(max)"_s;
        case TColumnKind::DateTime:
        case TColumnKind::DateTimeEx: return u"datetime2(3)"_s;
        default: return u"int"_s;
        }
    }
    QString DefaultValue(const QString& Portable) const override
    {
        if (Portable.compare(u"CURRENT_TIMESTAMP"_s, Qt::CaseInsensitive) == 0)
            return u"getdate()"_s;
        if (Portable.startsWith(u'\''))
            return u'N' + Portable;
        return TSchemaDDL::DefaultValue(Portable);
    }
    QString UTCNowSQL() const override { return u"getutcdate()"_s; }
    QString NewGUIDSQL() const override { return u"N'{' + CONVERT(nvarchar(36), NEWID()) + N'}'"_s; }

protected:
    QString IdentityDeclaration(const TColumnDef& Column, bool) const override
    {
        return Quote(Column.Column()) + u" int IDENTITY(1,1) NOT NULL"_s;
    }
    QStringList KeyConstraints(const TTableDef& Table, const QStringList& Keys, const TColumnDef* Identity) const override
    {
        const QString name = Quote(u"PK_"_s + QString::fromLatin1(Table.TableName));
        if (!Keys.isEmpty())
            return {u"CONSTRAINT "_s + name + u" PRIMARY KEY ("_s + QuotedList(Keys) + u')'};
        if (Identity)
            return {u"CONSTRAINT "_s + name + u" PRIMARY KEY ("_s + Quote(Identity->Column()) + u')'};
        return {};
    }
    // SQL Server lets a unique index hold one null only; the other kinds any number.
    QString UniqueNullableFilter(const QStringList& Nullable) const override
    {
        QStringList conditions;
        for (const QString& column : Nullable)
            conditions << column + u" IS NOT NULL"_s;
        return u" WHERE "_s + conditions.join(u" AND "_s);
    }
};

}  // namespace

// The common frame ---------------------------------------------------------------------------

QString TSchemaDDL::DefaultValue(const QString& Portable) const
{
    return Portable;
}

QString TSchemaDDL::QuotedList(const QStringList& Names) const
{
    QStringList quoted;
    for (const QString& n : Names)
        quoted << Quote(n);
    return quoted.join(u", "_s);
}

QString TSchemaDDL::IndexColumn(const QString& Name, const TColumnDef*, const TTableDef*) const
{
    const int blank = Name.indexOf(u' ');
    if (blank > 0)
        return Quote(Name.left(blank)) + Name.mid(blank);
    return Quote(Name);
}

QString TSchemaDDL::CreateTableSQL(const TTableDef& Table, std::span<const TColumnDefault> Defaults) const
{
    const QString table = QString::fromLatin1(Table.TableName);
    CheckSQLIdentifier(table, u"table"_s);
    const TColumnDef* identity = Table.IdentityColumn();
    const std::vector<const TColumnDef*> columns = TableColumns(Table);
    QStringList keys;
    for (const TColumnDef* c : columns)
        if (c->IsKey() && c != identity)
            keys << c->Column();

    QStringList lines;
    for (const TColumnDef* column : columns) {
        const TColumnDef& c = *column;
        const QString name = c.Column();
        CheckSQLIdentifier(name, u"column"_s);
        if (&c == identity) {
            lines << IdentityDeclaration(c, keys.isEmpty());
            continue;
        }
        QString line = Quote(name) + u' ' + ColumnType(c, Table);
        if (c.IsKey() && IsTextKind(c.Kind))
            line += KeyTextSuffix();
        line += NullText(c.IsNullable());
        if (const TColumnDefault* d = FindDefault(Defaults, table, name))
            line += u" DEFAULT "_s + DefaultValue(QString::fromLatin1(d->Value));
        lines << line;
        if (c.HasTZOTwin()) {
            QString twin = Quote(c.TZOColumn()) + u' ' + TZOType() + NullText(c.IsNullable());
            if (const TColumnDefault* d = FindDefault(Defaults, table, c.TZOColumn()))
                twin += u" DEFAULT "_s + DefaultValue(QString::fromLatin1(d->Value));
            lines << twin;
        }
    }
    lines << KeyConstraints(Table, keys, identity);
    return u"CREATE TABLE "_s + Quote(table) + u" (\n\t"_s + lines.join(u",\n\t"_s) + u"\n)"_s + TableOptions();
}

QString TSchemaDDL::CreateIndexSQL(const TIndexDef& Index, const TTableDef* Table, const QString& Name) const
{
    const QString name = Name.isEmpty() ? QString::fromLatin1(Index.Name) : Name;
    const QString table = QString::fromLatin1(Index.Table);
    CheckSQLIdentifier(name, u"index"_s);
    CheckSQLIdentifier(table, u"table"_s);
    QStringList columns;
    QStringList nullable;
    for (const QString& part : QString::fromLatin1(Index.Columns).split(u',', Qt::SkipEmptyParts)) {
        const QString item = part.simplified();
        const QStringList words = item.split(u' ');
        CheckSQLIdentifier(words.first(), u"column"_s);
        if (words.size() > 2 || (words.size() == 2 && words[1].compare(u"DESC"_s, Qt::CaseInsensitive) != 0
                                 && words[1].compare(u"ASC"_s, Qt::CaseInsensitive) != 0))
            throw EDatabaseError(u"Index %1: column text \"%2\" is not understood"_s.arg(name, item));
        const TColumnDef* column = Table ? FindColumn(*Table, words.first()) : nullptr;
        columns << IndexColumn(item, column, Table);
        if (column && column->IsNullable())
            nullable << Quote(words.first());
    }
    if (columns.isEmpty())
        throw EDatabaseError(u"Index %1 has no columns"_s.arg(name));
    const QString filter = Index.Unique && !nullable.isEmpty() ? UniqueNullableFilter(nullable) : QString();
    return (Index.Unique ? u"CREATE UNIQUE INDEX "_s : u"CREATE INDEX "_s) + Quote(name) + u" ON "_s + Quote(table)
        + u" ("_s + columns.join(u", "_s) + u')' + filter;
}

QStringList TSchemaDDL::CreateSchemaSQL(std::span<const TTableDefFunc> Tables, std::span<const TIndexDef> Indexes,
                                        std::span<const TColumnDefault> Defaults) const
{
    QStringList statements;
    QSet<QString> taken;  // lower case
    for (const TTableDefFunc def : Tables) {
        statements << CreateTableSQL(def(), Defaults);
        taken.insert(QString::fromLatin1(def().TableName).toLower());
    }
    for (const TIndexDef& index : Indexes) {
        const TTableDef* table = nullptr;
        for (const TTableDefFunc def : Tables)
            if (QString::fromLatin1(def().TableName).compare(QLatin1String(index.Table), Qt::CaseInsensitive) == 0)
                table = &def();
        if (!table)
            throw EDatabaseError(u"Index %1 names the table %2, which is not described"_s.arg(
                QString::fromLatin1(index.Name), QString::fromLatin1(index.Table)));
        QString name = QString::fromLatin1(index.Name);
        if (IndexNamesAreGlobal()) {
            if (taken.contains(name.toLower()))
                name = QString::fromLatin1(index.Table) + u'_' + name;
            const QString base = name;
            for (int n = 2; taken.contains(name.toLower()); ++n)
                name = base + u'_' + QString::number(n);
            taken.insert(name.toLower());
        }
        statements << CreateIndexSQL(index, table, name);
    }
    return statements;
}

const TColumnDef* FindColumn(const TTableDef& Table, const QString& ColumnName)
{
    for (const TColumnDef* c : TableColumns(Table))
        if (c->Column().compare(ColumnName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

std::unique_ptr<TSchemaDDL> CreateSchemaDDL(TSQLType Kind)
{
    switch (Kind) {
    case SQL_MSSQL: return std::make_unique<TSchemaDDLMSSQL>();
    case SQL_MYSQL: return std::make_unique<TSchemaDDLMariaDB>();
    case SQL_SQLITE: return std::make_unique<TSchemaDDLSQLite>();
    case SQL_ACCESS: break;
    }
    throw EDatabaseError(u"No schema can be created on this kind of database"_s);
}
