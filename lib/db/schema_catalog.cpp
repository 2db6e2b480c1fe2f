#include "schema_catalog.h"

using namespace Qt::Literals::StringLiterals;

QString TSchemaCatalogSQL::VarChar(int Length, bool UniCodeDB) const
{
    QString s = UniCodeDB ? u"nvarchar"_s : u"varchar"_s;
    if (Length != 0)
        s += u"("_s + QString::number(Length) + u") "_s;
    return s;
}

QString TSchemaCatalogSQL::TextSqlType(bool UniCodeDB) const
{
    return UniCodeDB ? u"ntext"_s : u"text"_s;
}

QString TSchemaCatalogSQL::LongTextSqlType(bool) const
{
    return u"BLOB"_s;
}

QString TSchemaCatalogSQL::NumericSqlType(int, int) const
{
    return u"float"_s;
}

QString TSchemaCatalogSQL::CreateAutoIncrement(const QString& Field, int Start, int Inc) const
{
    return Field + u" int IDENTITY ("_s + QString::number(Start) + u", "_s + QString::number(Inc) + u") NOT NULL ,"_s;
}

QString TSchemaCatalogSQL::CreateTimestampField(const QString& Field) const
{
    return Field + u" datetime NOT NULL default getdate(),"_s;
}

QString TSchemaCatalogSQL::GetDropIndexSQL(const QString& Table, const QString& Index) const
{
    return u"drop index "_s + Index + u" on "_s + Table;
}

QString TSchemaCatalogSQL::IndexReference(const QString& Table, const QString& Index) const
{
    return Table + u"."_s + Index;
}

namespace {

class TSchemaCatalogMSSQL : public TSchemaCatalogSQL {
public:
    TSQLType Kind() const override { return SQL_MSSQL; }
    QString DbPreFix() const override { return u"dbo."_s; }
    QString LongTextSqlType(bool UniCodeDB) const override { return TextSqlType(UniCodeDB); }
    QString XML() const override { return u"XML"_s; }
    QString NumericSqlType(int Precision, int Scale) const override
    {
        return u"numeric ("_s + QString::number(Precision) + u","_s + QString::number(Scale) + u")"_s;
    }
    QString GetDropIndexSQL(const QString& Table, const QString& Index) const override
    {
        return u"drop index "_s + Table + u"."_s + Index;
    }
    QString IndexFillFactor(int FillFactor) const override
    {
        return FillFactor > 0 ? u" with (FILLFACTOR="_s + QString::number(FillFactor) + u")"_s : QString();
    }
    QString ExistObjectSelect(const QString& Name, TDBObjectTypes Type, const QString&) const override
    {
        if (Type == otIndex)
            return u"select count(*) cnt from\r\ndbo.sysindexes\r\nwhere name = "_s + Name;
        static const char* const codes[] = {"U", "TR", "PK", "P", "FN", "", "V"};
        return u"select count(*) cnt from\r\ndbo.sysobjects\r\nwhere id = object_id("_s + Name + u")\r\nand xtype = '"_s
            + QLatin1String(codes[Type]) + u"'"_s;
    }
    QString CanModifySelect() const override { return u"SELECT Is_Member('db_Owner') Cnt"_s; }
    bool HasSchemaRoutines() const override { return true; }
    QString TriggerOnTableSelect(const QString& Trigger, const QString& Table) const override
    {
        return u"select count(*) cnt from sys.triggers\r\nwhere object_name(object_id) ="_s + Trigger
            + u"\r\nand object_name(parent_id) ="_s + Table;
    }
    QString FieldCountSelect(const QString& Table, const QString& Field) const override
    {
        return u"select count(*) cnt from sys.columns where name = "_s + Field + u" and object_id = object_id ("_s
            + Table + u")"_s;
    }
    QString TriggerDisabledSelect(const QString& Trigger, const QString& Table) const override
    {
        return u"select is_disabled res from sys.triggers\r\nwhere object_name(object_id) ="_s + Trigger
            + u"\r\nand object_name(parent_id) ="_s + Table;
    }
    QString TableIndexesSelect(const QString& Table, const QString& Field, const QString&) const override
    {
        return u"select name, type, is_unique, is_primary_key, fill_factor, \r\n"
               u"(select name from sys.columns where object_id = object_id("_s
            + Table
            + u") and column_id = c.column_id) as colname, is_descending_key\r\n"
              u"from sys.indexes x left join sys.index_columns c on x.object_id = c.object_id and x.index_id = "
              u"c.index_id\r\n"
              u"where x.index_id in ( select index_id from sys.index_columns a inner join\r\n"
              u"                             (select * from sys.columns where object_id = object_id("_s
            + Table + u") and name = "_s + Field
            + u") b \r\n"
              u"                              on a.object_id = b.object_id and a.column_id = b.column_id)\r\n"
              u"and x.object_id = object_id("_s
            + Table + u")"_s;
    }
    QString DefaultConstraintSelect(const QString& Table, const QString& Field) const override
    {
        return u"select object_name(object_id) Tab, object_name(default_object_id) Str from sys.columns "
               u"where default_object_id <> 0 and Name = "_s
            + Field + u" and object_name(object_id) = "_s + Table;
    }
    QString ServerVersionSelect() const override
    {
        return u"select SERVERPROPERTY('ProductVersion') AS ProductVersion"_s;
    }
    bool TransactionalDDL() const override { return true; }
};

class TSchemaCatalogMySQL : public TSchemaCatalogSQL {
public:
    TSQLType Kind() const override { return SQL_MYSQL; }
    QString CreateAutoIncrement(const QString& Field, int, int) const override
    {
        return Field + u" int(11) NOT NULL auto_increment,"_s;
    }
    QString CreateTimestampField(const QString& Field) const override
    {
        return Field + u" timestamp NOT NULL default current_timestamp,"_s;
    }
    QString AlterColumnClause() const override { return u" modify "_s; }
    QString IndexReference(const QString& Table, const QString& Index) const override
    {
        return Index + u" on "_s + Table;
    }
    QString ExistObjectSelect(const QString& Name, TDBObjectTypes Type, const QString& Schema) const override
    {
        // An index of several columns has one statistics row per column: it is counted once
        // per table, so that only an index name used on two tables counts as ambiguous.
        switch (Type) {
        case otTable:
            return u"select count(*) cnt from\r\ninformation_schema.TABLES where TABLE_NAME = "_s + Name
                + u"\r\nand TABLE_SCHEMA = "_s + Schema;
        case otTrigger:
            return u"select count(*) cnt from\r\ninformation_schema.TRIGGERS where TRIGGER_NAME = "_s + Name
                + u"\r\nand TRIGGER_SCHEMA = "_s + Schema;
        case otPrimarykey:
            return u"select count(*) cnt from\r\ninformation_schema.COLUMNS where COLUMN_NAME = "_s + Name
                + u"\r\nand COLUMN_KEY = 'PRI'\r\nand TABLE_SCHEMA = "_s + Schema;
        case otIndex:
            return u"select count(distinct TABLE_NAME) cnt from\r\ninformation_schema.STATISTICS where INDEX_NAME = "_s
                + Name + u"\r\nand TABLE_SCHEMA = "_s + Schema;
        case otView:
            return u"select count(*) cnt from\r\ninformation_schema.VIEWS where TABLE_NAME = "_s + Name
                + u"\r\nand TABLE_SCHEMA = "_s + Schema;
        case otStoredProcedure:
        case otFunction:
            return u"select count(*) cnt from\r\ninformation_schema.ROUTINES where ROUTINE_NAME = "_s + Name
                + u"\r\nand ROUTINE_SCHEMA = "_s + Schema;
        }
        return QString();
    }
    QString ServerVersionSelect() const override { return u"select @@version"_s; }
};

class TSchemaCatalogSQLite : public TSchemaCatalogSQL {
public:
    TSQLType Kind() const override { return SQL_SQLITE; }
    QString ExistObjectSelect(const QString& Name, TDBObjectTypes Type, const QString&) const override
    {
        // The catalogue of SQLite knows tables, triggers, indexes and views by name (names
        // compare without regard to case, as the database itself does).
        static const char* const kinds[] = {"table", "trigger", "", "", "", "index", "view"};
        if (!*kinds[Type])
            return QString();
        return u"select count(*) cnt from sqlite_master where type = '"_s + QLatin1String(kinds[Type])
            + u"' and name = "_s + Name + u" COLLATE NOCASE"_s;
    }
    bool TransactionalDDL() const override { return true; }
};

class TSchemaCatalogAccess : public TSchemaCatalogSQL {
public:
    TSQLType Kind() const override { return SQL_ACCESS; }
    QString ExistObjectSelect(const QString&, TDBObjectTypes, const QString&) const override { return QString(); }
};

}  // namespace

std::unique_ptr<TSchemaCatalogSQL> CreateSchemaCatalogSQL(TSQLType Kind)
{
    switch (Kind) {
    case SQL_MSSQL:
        return std::make_unique<TSchemaCatalogMSSQL>();
    case SQL_MYSQL:
        return std::make_unique<TSchemaCatalogMySQL>();
    case SQL_SQLITE:
        return std::make_unique<TSchemaCatalogSQLite>();
    case SQL_ACCESS:
        return std::make_unique<TSchemaCatalogAccess>();
    }
    return std::make_unique<TSchemaCatalogSQLite>();
}
