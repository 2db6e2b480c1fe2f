#ifndef DB_QUERY_QT_H
#define DB_QUERY_QT_H

#include "db_query_intf.h"

// The query over Qt Sql: runs its text on its connection and keeps the whole result in
// memory, so that the record count is known and the cursor moves both ways.
class TQtQueryX final : public IDBQueryX {
public:
    explicit TQtQueryX(TDBConnection* Connection);

    void CommitTransaction() override;
    void ExecSQL() override;
    void Open() override;
    void RollBack() override;
    void StartTransaction() override;
    bool GetBOF() const override { return FResult.Bof(); }
    TDBConnection* GetConnection() const override { return FConnection; }
    bool GetEOF() const override { return FResult.Eof(); }
    int GetFieldCount() const override { return FResult.Fields().Count(); }
    const TFields& GetFields() const override { return FResult.Fields(); }
    int GetRecordCount() const override { return FResult.RecordCount(); }
    void SetConnection(TDBConnection* Value) override;
    void Close() override;
    void Last() override { FResult.Last(); }
    void First() override { FResult.First(); }
    void Prior() override { FResult.Prior(); }
    void Next() override { FResult.Next(); }
    void Prepare() override { FPrepared = true; }
    void Unprepare() override { FPrepared = false; }
    bool Active() const override { return FResult.Active(); }

    void PrepareAddBlob(const QString&, QIODevice*) override {}
    void PrepareBlobActionWrite() override {}
    void CloseBlobActionWrite() override {}
    void PrepareBlobActionRead() override {}
    void CloseBlobActionRead() override {}

    bool CallStoredProcedure(const QString& ProcName, const QStringList& InputParams, QStringList& OutputParams) override;

    TField& FieldByName(const QString& FieldName) const override { return FResult.Fields().FieldByName(FieldName); }
    QStringList& GetSQL() override { return FSQL; }
    QVariantList& Params() override { return FParams; }
    std::optional<std::int64_t> LastInsertId() const override { return FLastInsertId; }

    void SetUnicodeDB(bool Value) override { FUnicodeDB = Value; }
    bool GetUnicodeDB() const override { return FUnicodeDB; }

private:
    TDBConnection& Connection() const;

    TDBConnection* FConnection;
    QStringList FSQL;
    QVariantList FParams;
    TResultSet FResult;
    std::optional<std::int64_t> FLastInsertId;
    bool FPrepared = false;
    bool FUnicodeDB = false;
};

// Splits "name=value" parameter lines: the text before the first "=" and the text after
// it up to the next "=" (or the end), both trimmed.
void SplitParamLine(const QString& Line, QString& Name, QString& Value);

#endif
