#include "query_x.h"

#include "conversions.h"
#include "date_formats.h"
#include "db_base.h"
#include "db_connection.h"
#include "error_log.h"
#include "history.h"
#include "time_zones.h"
#include "tools.h"
#include "query_qt.h"
#include "sql_dialect.h"
#include "sql_scan.h"
#include "sql_secrets.h"

#include <QBuffer>
#include <QIODevice>

#include <atomic>

namespace {

// Column name of an entry: the entry text from its second character, 40 at most, and
// for an identity entry the part before the first ";".
QString EntryColumn(const QString& Entry)
{
    QString column = Entry.mid(1, 40);
    if (Entry.at(0) == u'I')
        column = column.section(u';', 0, 0);
    return column;
}

// Variable name of an identity entry ("I" + column + ";" + variable ...).
QString EntryVariable(const QString& Entry)
{
    return Entry.section(u';', 1, 1);
}

// Runs its routine when the scope ends, however it ends.
template <class F>
struct TAtExit {
    F Routine;
    ~TAtExit() { Routine(); }
};
template <class F>
TAtExit(F) -> TAtExit<F>;

// A retry question is on screen: a further failure of the program meanwhile fails at once.
std::atomic<bool> g_retryQuestionOpen{false};
// Queries between Prepare and UnPrepare, shown in the SQL log.
std::atomic<int> g_preparedQueries{0};
std::atomic<bool> g_defaultQuietMode{false};

}  // namespace

// Creation ----------------------------------------------------------------------------

TQueryX::TQueryX(TDDBBase& DBBase) : VDBBase(&DBBase)
{
    VQuery = DBBase.CreateQuery();
    FDBSubType = DBBase.DBSubType();
    Init(DBBase.Dialect(), DBBase.IsUnicode());
}

TQueryX::TQueryX(TSQLType Kind, bool IsUnicodeDB)
{
    Init(CreateSQLDialect(Kind), IsUnicodeDB);
}

TQueryX::TQueryX(std::shared_ptr<TSQLDialect> Dialect, bool IsUnicodeDB)
{
    Init(std::move(Dialect), IsUnicodeDB);
}

TQueryX::~TQueryX() = default;

void TQueryX::Init(std::shared_ptr<TSQLDialect> Dialect, bool IsUnicodeDB)
{
    FQuietMode = g_defaultQuietMode;
    FDialect = std::move(Dialect);
    FUnicodeDB = IsUnicodeDB;
    if (!VQuery)
        VQuery = std::make_unique<TQtQueryX>(nullptr);  // builds statements; cannot run them
    VQuery->SetUnicodeDB(IsUnicodeDB);
}

void TQueryX::ClearAdd()
{
    FFelder.clear();
    FWerte.clear();
    FHistoryList.clear();
}

// Properties ----------------------------------------------------------------------------

void TQueryX::SetWhereClause(const QString& Value)
{
    FWhereClause = Value;
    FHistoryWhere = Value.mid(6, 1000);
    if (FStoreHistory)
        DHistory();
}

void TQueryX::SetStoreHistory(bool Value)
{
    FStoreHistory = Value;
    if (Value)
        DHistory();
}

void TQueryX::SetDefaultQuietMode(bool Value)
{
    g_defaultQuietMode = Value;
}

int TQueryX::RETRYMAX() const
{
    const TDBConnection* c = Connection();
    return c ? c->RetryMax() : 0;
}

void TQueryX::SetRETRYMAX(int Value)
{
    if (TDBConnection* c = Connection())
        c->SetRetryMax(Value);
}

void TQueryX::ResetRetryCount()
{
    if (TDBConnection* c = Connection())
        c->ResetRetryCount();
}

bool TQueryX::IsUnicode() const
{
    return VDBBase ? VDBBase->IsUnicode() : FUnicodeDB;
}

TDHistory& TQueryX::DHistory()
{
    if (!FDHistory)
        FDHistory = std::make_unique<TDHistory>(*this);
    return *FDHistory;
}

void TQueryX::SetCollectSQL(bool Value)
{
    FCollectSQL = Value;
    if (!Value)
        FCollectUpdateSQL = false;
}

TSQLType TQueryX::dbType() const
{
    return FDialect->Kind();
}

QStringList& TQueryX::SQL() const
{
    VQuery->SetUnicodeDB(VDBBase ? VDBBase->IsUnicode() : FUnicodeDB);
    return VQuery->GetSQL();
}

TDBConnection* TQueryX::Connection() const
{
    if (FOuterConnection)
        return FOuterConnection;
    return VDBBase ? VDBBase->Connection() : nullptr;
}

// Add family ----------------------------------------------------------------------------

QChar TQueryX::KindLetter(XTyp fTyp) const
{
    switch (fTyp) {
    case XNum: return u'N';
    case XStr: return u'S';
    case XDate: return u'D';
    case XGetDate: return u'G';
    case XBlob: return u'B';
    case XXML: return u'X';
    case XNumIdentity: return u'I';
    case XRAW: return u'R';
    case XFunction: return u'F';
    case XNum64: return u'6';
    }
    return u'S';
}

void TQueryX::AddEntry(QChar Kind, const QString& fname, const QString& fwert, const QString& fbackup)
{
    FFelder.append(Kind + fname);
    FWerte.append({fbackup, fwert});
}

void TQueryX::AddInfo(const QString& fname, const QString& fwert, const QString& fbackup, XTyp fTyp,
                      const QString& _sqlvarname)
{
    if (fwert.isEmpty() && _sqlvarname.isEmpty())
        return;
    if (fTyp == XNumIdentity)
        AddEntry(u'I', fname + u';' + _sqlvarname, fwert, fbackup);
    else
        AddEntry(KindLetter(fTyp), fname, fwert, fbackup);
}

void TQueryX::AddLong(const QString& fname, std::int32_t fwert)
{
    AddInfo(fname, fwert == 0 ? QString() : QString::number(fwert), QString(), XNum);
}

void TQueryX::AddLongZ(const QString& fname, std::int32_t fwert)
{
    AddInfo(fname, QString::number(fwert), QString(), XNum);
}

void TQueryX::AddLong0(const QString& fname, std::int32_t fwert)
{
    AddInfo(fname, fwert == 0 ? QStringLiteral("null") : QString::number(fwert), QString(), XNum);
}

void TQueryX::AddInt64(const QString& fname, std::int64_t fwert)
{
    AddInfo(fname, fwert == 0 ? QStringLiteral("null") : QString::number(fwert), QString(), XNum64);
}

void TQueryX::AddInt640(const QString& fname, std::int64_t fwert)
{
    AddInt64(fname, fwert);
}

void TQueryX::AddInt64Z(const QString& fname, std::int64_t fwert)
{
    AddInfo(fname, QString::number(fwert), QString(), XNum64);
}

void TQueryX::AddNum(const QString& fname, double fwert)
{
    AddInfo(fname, rtoa0(fwert, 0, -1), QString(), XNum);
}

void TQueryX::AddNumZ(const QString& fname, double fwert)
{
    AddInfo(fname, rtoa(fwert, 0, -1), QString(), XNum);
}

void TQueryX::AddNum0(const QString& fname, double fwert)
{
    AddInfo(fname, fwert == 0 ? QStringLiteral("null") : rtoa(fwert, 0, -1), QString(), XNum);
}

void TQueryX::AddBool(const QString& fname, bool fwert)
{
    AddInfo(fname, fwert ? QStringLiteral("1") : QStringLiteral("0"), QString(), XNum);
}

void TQueryX::AddStr(const QString& fname, const QString& fwert)
{
    AddInfo(fname, KillSp(fwert), QString(), XStr);
}

void TQueryX::AddStr0(const QString& fname, const QString& fwert)
{
    AddEntry(u'S', fname, fwert);
}

void TQueryX::AddXML(const QString& fname, const QString& fwert)
{
    AddInfo(fname, KillSp(fwert), QString(), XXML);
}

void TQueryX::AddXML0(const QString& fname, const QString& fwert)
{
    AddEntry(u'X', fname, KillInvalidCharDB(fwert));
}

void TQueryX::AddRawStr(const QString& fname, const QString& fwert)
{
    AddEntry(FCollectSQL && FDialect->RawTextSpelledInBatch() ? QChar(u'Z') : QChar(u'S'), fname, fwert);
}

void TQueryX::AddFunction(const QString& fname, const QString& fwert)
{
    AddEntry(u'F', fname, fwert);
}

void TQueryX::AddDate(const QString& fname, TDateTime fwert)
{
    if (fwert == 0)
        return;
    HDatum = QDateStr(fwert);
    AddInfo(fname, HDatum, QString(), XDate);
}

void TQueryX::AddDate0(const QString& fname, TDateTime fwert)
{
    if (fwert == 0) {
        AddInfo(fname, QStringLiteral("null"), QString(), XDate);
        return;
    }
    AddDate(fname, fwert);
}

void TQueryX::AddDateTime(const QString& fname, TDateTime fwert, TMilliSecMode _WithMilliSeconds)
{
    if (fwert == 0)
        return;
    HDatum = QDateTimeStr(fwert, _WithMilliSeconds);
    AddInfo(fname, HDatum, QString(), XDate);
}

void TQueryX::AddDateTime0(const QString& fname, TDateTime fwert, TMilliSecMode _WithMilliSeconds)
{
    if (fwert == 0) {
        AddInfo(fname, QStringLiteral("null"), QString(), XDate);
        return;
    }
    AddDateTime(fname, fwert, _WithMilliSeconds);
}

std::optional<int> TQueryX::ZoneOffset(std::int32_t _TZID, TDateTime At) const
{
    const TGetLocalTZOFunc hook = OnGetLocalTZO.load();
    if (!hook || _TZID == 0 || _TZID == -2)
        return std::nullopt;
    TDateTimeEx at;
    at.SetLocal(At == 0 ? Now() : At);
    return hook(_TZID, at);
}

void TQueryX::AddDateTimeExTwin(const QString& fname, const TDateTimeEx& fwert, std::int32_t _TZID,
                                const QString& Literal, const TDateTimeEx* Old)
{
    const QString twin = fname + QStringLiteral("_TZO");
    const QString backup = Old && Old->TZODefined() ? QString::number(Old->GetTZO()) : QString();
    QChar kind = u'N';
    QString text;
    if (fwert.TZODefined() && !fwert.GetIgnoreTZO()) {
        text = QString::number(fwert.GetTZO());
    } else if (fwert.GetIgnoreTZO()) {
        text = QStringLiteral("null");
    } else if (_TZID != 0) {
        const TZoneOffsetSQL z = FDialect->ZoneOffsetTwin(_TZID, Literal, ZoneOffset(_TZID, fwert.GetLocal()));
        text = z.Text;
        kind = KindLetter(z.Kind);
    } else {
        return;
    }
    AddEntry(kind, twin, text, backup);
}

void TQueryX::AddDateTimeEx(const QString& fname, const TDateTimeEx& fwert, std::int32_t _TZID,
                            TMilliSecMode _WithMilliSeconds)
{
    if (fwert.GetForceServerDate()) {
        AddServerDateTime(fname, _TZID, afWithTZOField);
        return;
    }
    if (fwert.GetLocal() == 0)
        return;
    HDatum = QDateTimeStr(fwert.GetLocal(), _WithMilliSeconds);
    AddEntry(u'D', fname, HDatum);
    AddDateTimeExTwin(fname, fwert, _TZID, HDatum, nullptr);
}

void TQueryX::AddDateTimeEx0(const QString& fname, const TDateTimeEx& fwert, std::int32_t _TZID,
                             TMilliSecMode _WithMilliSeconds)
{
    if (!fwert.GetForceServerDate() && fwert.GetLocal() == 0) {
        AddEntry(u'D', fname, QStringLiteral("null"));
        AddEntry(u'N', fname + QStringLiteral("_TZO"), QStringLiteral("null"));
        return;
    }
    AddDateTimeEx(fname, fwert, _TZID, _WithMilliSeconds);
}

void TQueryX::AddServerDateTime(const QString& fname, std::int32_t _TZID, TAddTZOField _TZOF)
{
    const TServerTimeSQL st = FDialect->ServerDateTime(_TZID, ZoneOffset(_TZID, 0));
    if (st.NeedsTimeVariables)
        SetNeedServerDateVar(_TZID);
    AddEntry(u'G', fname, st.Value);
    if (_TZOF == afWithTZOField && !st.Twin.isEmpty())
        AddEntry(u'R', fname + QStringLiteral("_TZO"), st.Twin);
}

void TQueryX::AddIdentity(const QString& fname, std::int32_t fwert, const QString& _sqlvarname)
{
    AddInfo(fname + u';' + _sqlvarname, fwert == 0 ? QString() : QString::number(fwert), QString(), XNumIdentity,
            _sqlvarname);
}

void TQueryX::AddBlob(const QString& fname, std::unique_ptr<QIODevice> Stream)
{
    if (!Stream)
        return;
    VQuery->PrepareAddBlob(fname, Stream.get());
    AddEntry(u'B', fname, QString::number(FBlobStreams.size()));
    FBlobStreams.push_back(std::move(Stream));
}

void TQueryX::AddBlob(const QString& fname, const QByteArray& Data)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(Data);
    AddBlob(fname, std::unique_ptr<QIODevice>(std::move(buffer)));
}

void TQueryX::AddBlob(const QString& fname, const QString& Text)
{
    AddBlob(fname, Text.toUtf8());
}

// History members ----------------------------------------------------------------------------

void TQueryX::AddHistInfo(const QString& fname, const QString& fwert, const QString& fbackup, XTyp fTyp,
                          const QString& _sqlvarname)
{
    if (fwert == fbackup && !FCollectSQL)
        return;
    if (fwert.isEmpty() && !(FCollectSQL && !_sqlvarname.isEmpty()))
        return;
    if (fTyp == XNumIdentity)
        AddEntry(u'I', fname + u';' + _sqlvarname, fwert, fbackup);
    else
        AddEntry(KindLetter(fTyp), fname, fwert, fbackup);
}

void TQueryX::AddHistInfo0(const QString& fname, const QString& fwert, const QString& fbackup, XTyp fTyp)
{
    if (fwert != fbackup)
        AddEntry(KindLetter(fTyp), fname, fwert, fbackup);
}

void TQueryX::AddHistLong(const QString& fname, std::int32_t fwert, std::int32_t fbackup)
{
    if (fwert != fbackup)
        AddInfo(fname, fwert == 0 ? QString() : QString::number(fwert), fbackup == 0 ? QString() : QString::number(fbackup), XNum);
}

void TQueryX::AddHistLongZ(const QString& fname, std::int32_t fwert, std::int32_t fbackup)
{
    if (fwert != fbackup)
        AddInfo(fname, QString::number(fwert), QString::number(fbackup), XNum);
}

void TQueryX::AddHistLong0(const QString& fname, std::int32_t fwert, std::int32_t fbackup)
{
    if (fwert != fbackup)
        AddInfo(fname, fwert == 0 ? QStringLiteral("null") : QString::number(fwert), QString::number(fbackup), XNum);
}

void TQueryX::AddHistInt64(const QString& fname, std::int64_t fwert, std::int64_t fbackup)
{
    if (fwert != fbackup)
        AddInfo(fname, QString::number(fwert), QString::number(fbackup), XNum64);
}

void TQueryX::AddHistInt64Z(const QString& fname, std::int64_t fwert, std::int64_t fbackup)
{
    AddHistInt64(fname, fwert, fbackup);
}

void TQueryX::AddHistInt640(const QString& fname, std::int64_t fwert, std::int64_t fbackup)
{
    if (fwert != fbackup)
        AddInfo(fname, fwert == 0 ? QStringLiteral("null") : QString::number(fwert), QString::number(fbackup), XNum64);
}

void TQueryX::AddHistNum(const QString& fname, double fwert, double fbackup)
{
    AddHistInfo(fname, rtoa0(fwert, 0, -1), rtoa0(fbackup, 0, -1), XNum);
}

void TQueryX::AddHistNum0(const QString& fname, double fwert, double fbackup)
{
    if (fwert != fbackup)
        AddInfo(fname, fwert == 0 ? QStringLiteral("null") : rtoa(fwert, 0, -1), rtoa(fbackup, 0, -1), XNum);
}

void TQueryX::AddHistNumZ(const QString& fname, double fwert, double fbackup)
{
    const QString n = rtoa(fwert, 0, -1);
    const QString o = rtoa(fbackup, 0, -1);
    if (fwert != fbackup && n != o)
        AddInfo(fname, n, o, XNum);
}

void TQueryX::AddHistBool(const QString& fname, bool fwert, bool fbackup)
{
    if (fwert != fbackup)
        AddInfo(fname, fwert ? QStringLiteral("1") : QStringLiteral("0"), fbackup ? QStringLiteral("1") : QStringLiteral("0"), XNum);
}

void TQueryX::AddHistStr(const QString& fname, const QString& fwert, const QString& fbackup)
{
    AddHistInfo(fname, KillSp(fwert), fbackup, XStr);
}

void TQueryX::AddHistStr0(const QString& fname, const QString& fwert, const QString& fbackup)
{
    AddHistInfo0(fname, KillInvalidCharDB(fwert), fbackup, XStr);
}

void TQueryX::AddHistXML(const QString& fname, const QString& fwert, const QString& fbackup)
{
    AddHistInfo(fname, KillSp(fwert), fbackup, XXML);
}

void TQueryX::AddHistXML0(const QString& fname, const QString& fwert, const QString& fbackup)
{
    AddHistInfo0(fname, KillInvalidCharDB(fwert), fbackup, XXML);
}

void TQueryX::AddHistRawStr(const QString& fname, const QString& fwert, const QString& fbackup)
{
    if (fwert != fbackup)
        AddEntry(FCollectSQL && FDialect->RawTextSpelledInBatch() ? QChar(u'Z') : QChar(u'S'), fname, fwert, fbackup);
}

void TQueryX::AddHistFunction(const QString& fname, const QString& fwert, const QString& fbackup)
{
    AddHistInfo(fname, fwert, fbackup, XFunction);
}

void TQueryX::AddHistDate(const QString& fname, TDateTime fwert, TDateTime fbackup)
{
    if (fwert == fbackup || fwert == 0)
        return;
    HDatum = QDateStr(fwert);
    AddInfo(fname, HDatum, fbackup == 0 ? QString() : QDateStr(fbackup), XDate);
}

void TQueryX::AddHistDate0(const QString& fname, TDateTime fwert, TDateTime fbackup)
{
    if (fwert == fbackup)
        return;
    if (fwert != 0)
        HDatum = QDateStr(fwert);
    AddInfo(fname, fwert == 0 ? QStringLiteral("null") : HDatum, fbackup == 0 ? QString() : QDateStr(fbackup), XDate);
}

void TQueryX::AddHistDateTime(const QString& fname, TDateTime fwert, TDateTime fbackup)
{
    if (fwert == fbackup || fwert == 0)
        return;
    HDatum = QDateTimeStr(fwert);
    AddInfo(fname, HDatum, fbackup == 0 ? QString() : QDateTimeStr(fbackup), XDate);
}

void TQueryX::AddHistDateTime0(const QString& fname, TDateTime fwert, TDateTime fbackup, TMilliSecMode _WithMilliSeconds)
{
    if (fwert == fbackup)
        return;
    if (fwert != 0)
        HDatum = QDateTimeStr(fwert, _WithMilliSeconds);
    AddInfo(fname, fwert == 0 ? QStringLiteral("null") : HDatum,
            fbackup == 0 ? QString() : QDateTimeStr(fbackup, _WithMilliSeconds), XDate);
}

void TQueryX::AddHistDateTimeEx0(const QString& fname, const TDateTimeEx& fwert, const TDateTimeEx& fbackup,
                                 std::int32_t _TZID, TMilliSecMode _WithMilliSeconds)
{
    if (fwert == fbackup && !fwert.GetForceServerDate())
        return;
    if (fwert.GetForceServerDate()) {
        AddServerDateTime(fname, _TZID, afWithTZOField);
        return;
    }
    const QString oldLiteral = fbackup.GetLocal() == 0 ? QString() : QDateTimeStr(fbackup.GetLocal(), _WithMilliSeconds);
    const QString oldOffset = fbackup.TZODefined() ? QString::number(fbackup.GetTZO()) : QString();
    if (fwert.GetLocal() == 0) {
        AddEntry(u'D', fname, QStringLiteral("null"), oldLiteral);
        AddEntry(u'N', fname + QStringLiteral("_TZO"), QStringLiteral("null"), oldOffset);
        return;
    }
    HDatum = QDateTimeStr(fwert.GetLocal(), _WithMilliSeconds);
    AddHistInfo(fname, HDatum, oldLiteral, XDate);
    AddDateTimeExTwin(fname, fwert, _TZID, HDatum, &fbackup);
}

void TQueryX::AddHistIdentity(const QString& fname, std::int32_t fwert, std::int32_t fbackup, const QString& _sqlvarname)
{
    // Every kind resolves the variable when the batch runs, so the column is added on all.
    if (_sqlvarname.isEmpty())
        return;
    AddHistInfo(fname, fwert == 0 ? QString() : QString::number(fwert), fbackup == 0 ? QString() : QString::number(fbackup),
                XNumIdentity, _sqlvarname);
}

// Literals ----------------------------------------------------------------------------

QString TQueryX::StrToSQLStr(const QString& s) const
{
    return FDialect->StrToSQLStr(s);
}

QString TQueryX::StringToSQLInString(const QString& _s) const
{
    QStringList parts;
    for (const QString& piece : _s.split(u',')) {
        if (piece.isEmpty())
            break;
        parts.append(u'\'' + StrToSQLStr(piece) + u'\'');
    }
    return parts.isEmpty() ? QStringLiteral("''") : parts.join(u',');
}

QString TQueryX::SetToInCondition(const QList<QChar>& _chars) const
{
    QStringList parts;
    for (QChar c : _chars)
        parts.append(u'\'' + StrToSQLStr(QString(c)) + u'\'');
    return u'(' + parts.join(u',') + u')';
}

QString TQueryX::QDateStr(TDateTime D, bool _WithSeperator) const
{
    return FDialect->QDateStr(D, _WithSeperator);
}

QString TQueryX::QDateTimeStr(TDateTime _DateTime, TMilliSecMode _WithMilliSeconds, bool _WithSeperator) const
{
    return FDialect->QDateTimeStr(_DateTime, _WithMilliSeconds, _WithSeperator);
}

QString TQueryX::QBoolStr(bool s) const
{
    return FDialect->QBoolStr(s);
}

QString TQueryX::WithNoLock() const
{
    return FDialect->WithNoLock();
}

QString TQueryX::NullToX(const QString& _FieldName, const QString& _Var) const
{
    return FDialect->NullToX(_FieldName, _Var);
}

QString TQueryX::NullTo0(const QString& _FieldName) const
{
    return FDialect->NullTo0(_FieldName);
}

QString TQueryX::DBDateToUTC(const QString& _DateTimeField) const
{
    return FDialect->DBDateToUTC(_DateTimeField);
}

// Statement builders ----------------------------------------------------------------------------

QString TQueryX::TextValue(const QString& v) const
{
    return FDialect->TextLiteral(v, IsUnicode());
}

QString TQueryX::ValueText(QChar Kind, const QString& Entry, const QString& v, bool Update) const
{
    switch (Kind.unicode()) {
    case u'6':
    case u'G':
    case u'R':
        return v;
    case u'N':
        if (!Update)
            return KtoP(v);
        return v == QLatin1String("null") ? v : rtoa(ator(KtoP(v)), 0, -1);
    case u'D':
        return v.isEmpty() ? QStringLiteral("0") : v;
    case u'F':
        return FDialect->FunctionCall(v);
    case u'I': {
        const bool batch = Update ? (FCollectSQL && FCollectUpdateSQL) : FCollectSQL;
        if (batch && atoi(v) == 0)
            return EntryVariable(Entry);
        return KtoP(v);
    }
    case u'S':
    case u'X':
        // XML text is quoted like every other text, so that no backslash can end it early.
        if (Update && v.isEmpty())
            return QStringLiteral("null");
        return TextValue(v);
    case u'Z': {
        if (Update && v.isEmpty())
            return QStringLiteral("null");
        QString body = StrToSQLStr(v);
        body.replace(QStringLiteral("\r\n"), QStringLiteral("' + char(13) + char(10) + '"));
        return FDialect->UnicodePrefix(IsUnicode()) + u'\'' + body + u'\'';
    }
    default:
        return v;
    }
}

void TQueryX::AddHistoryLine(const QString& Entry, const QString& v, const QString& Backup)
{
    THistLine line;
    line.Column = Entry.mid(1, 40);
    line.OldValue = Backup;
    const QChar kind = Entry.at(0);
    line.NewWithoutQuotes = kind == u'G' || kind == u'R';
    line.NewValue = kind == u'G' ? FDialect->ServerTimeAsText(v) : v;
    FHistoryList.append(line);
}

void TQueryX::CreateSQLINSERT()
{
    FHistoryList.clear();
    QStringList& sql = SQL();
    sql.clear();
    CheckSQLIdentifier(FTableName, QStringLiteral("Table"));
    sql.append(QStringLiteral("INSERT INTO ") + FTableName);
    sql.append(QStringLiteral(" ( "));
    QString sep;
    for (const QString& entry : std::as_const(FFelder)) {
        if (entry.at(0) == u'B')
            continue;
        const QString column = EntryColumn(entry);
        CheckSQLIdentifier(column, QStringLiteral("Column"));
        sql.append(sep + column);
        sep = QStringLiteral(",");
    }
    sql.append(QStringLiteral(") VALUES ("));
    sep.clear();
    for (int i = 0; i < FFelder.size(); ++i) {
        const QString& entry = FFelder[i];
        const QChar kind = entry.at(0);
        if (kind == u'B')
            continue;
        const QString v = i < FWerte.size() ? FWerte[i].hw_new : QString();
        sql.append(sep + ValueText(kind, entry, v, false));
        AddHistoryLine(entry, v, QString());
        sep = QStringLiteral(",");
    }
    FLastHistoryFunktion = 1;
    sql.append(QStringLiteral(")"));
}

void TQueryX::CreateSQLUPDATE()
{
    QStringList& sql = SQL();
    sql.clear();
    if (FWhereClause.isEmpty() && FIndexName.isEmpty())
        throw EDatabaseError(QStringLiteral("SQLUPDATE without where not allowed!"));
    CheckSQLIdentifier(FTableName, QStringLiteral("Table"));
    if (!FIndexName.isEmpty())
        CheckSQLIdentifier(FIndexName, QStringLiteral("Key column"));
    FHistoryList.clear();
    sql.append(QStringLiteral("UPDATE ") + FTableName);
    sql.append(QStringLiteral("SET "));
    QString sep;
    bool any = false;
    for (int i = 0; i < FFelder.size(); ++i) {
        const QString& entry = FFelder[i];
        const QChar kind = entry.at(0);
        if (kind == u'B')
            continue;
        const QString column = EntryColumn(entry);
        CheckSQLIdentifier(column, QStringLiteral("Column"));
        const QString v = i < FWerte.size() ? FWerte[i].hw_new : QString();
        sql.append(sep + column + QStringLiteral(" = ") + ValueText(kind, entry, v, true));
        AddHistoryLine(entry, v, i < FWerte.size() ? FWerte[i].hw_backup : QString());
        sep = QStringLiteral(",");
        any = true;
    }
    FLastHistoryFunktion = 2;
    if (!FIndexName.isEmpty())
        sql.append(QStringLiteral("where ") + FIndexName + QStringLiteral(" = ") + QString::number(FIndexVal));
    else
        sql.append(FWhereClause);
    if (!any)
        sql.clear();
}

void TQueryX::SetNeedServerDateVar(std::int32_t _TZID)
{
    ++FNeedServerDateVar;
    const bool batch = FCollectSQL || FCollectUpdateSQL;
    if (batch)
        VDeclareTimeVars.clear();
    const bool targetEmpty = batch ? FSQLBuffer.IsEmpty() : VDeclareTimeVars.isEmpty();
    if (targetEmpty)
        FNeedServerDateVar = 1;
    QStringList block;
    if (FNeedServerDateVar == 1) {
        VDeclareTimeVars.clear();
        block = FDialect->ServerTimeDeclarationBlock();
        if (_TZID > 0)
            block += FDialect->ServerTimeZoneBlock(_TZID);
        else if (_TZID == 0)
            block += FDialect->ServerTimeLocalBlock();
        VCurrentTZID = _TZID;
        if (batch) {
            for (auto it = block.crbegin(); it != block.crend(); ++it)
                FSQLBuffer.InsertRawAtTop(*it);
        } else {
            VDeclareTimeVars = block;
        }
        return;
    }
    if (_TZID == VCurrentTZID || _TZID == -2)
        return;
    if (_TZID > 0)
        block = FDialect->ServerTimeZoneBlock(_TZID);
    else if (_TZID == 0)
        block = FDialect->ServerTimeLocalBlock();
    VCurrentTZID = _TZID;
    for (const QString& line : std::as_const(block)) {
        if (batch)
            FSQLBuffer.AddRaw(line);
        else
            VDeclareTimeVars.append(line);
    }
}

void TQueryX::NextServerTimeSlice(std::int32_t _TZID)
{
    // Each statement outside a batch gets its own server time anyway.
    if (!FCollectSQL && !FCollectUpdateSQL)
        return;
    if (FDialect->TimeSliceStep().isEmpty())
        return;
    SetNeedServerDateVar(_TZID);
    if (FNeedServerTimeSlice == 0)
        for (const QString& line : FDialect->TimeSliceBlock())
            FSQLBuffer.AddRaw(line);
    ++FNeedServerTimeSlice;
    FSQLBuffer.AddRaw(FDialect->TimeSliceStep());
}

void TQueryX::ClearServerTimeVars()
{
    VDeclareTimeVars.clear();
    FNeedServerDateVar = 0;
    FNeedServerTimeSlice = 0;
}

// Execution ----------------------------------------------------------------------------

bool TQueryX::HasBlobs() const
{
    for (const QString& entry : FFelder)
        if (entry.at(0) == u'B')
            return true;
    return false;
}

void TQueryX::BindQuery()
{
    VQuery->SetConnection(Connection());
}

void TQueryX::Prepare()
{
    BindQuery();
    VQuery->Prepare();
    if (!FPrepared) {
        FPrepared = true;
        ++g_preparedQueries;
    }
}

void TQueryX::UnPrepare()
{
    VQuery->Unprepare();
    if (FPrepared) {
        FPrepared = false;
        --g_preparedQueries;
    }
}

// The retry rules. A failure is tried again only when it cost the connection and
// trying again cannot write anything twice: the statement only reads, or it certainly
// did not run (nothing was sent, or it ran inside a transaction of its own that the
// server rolled back with the connection). Never while a transaction of the connection
// is open: its earlier statements are gone with the connection, and running the rest
// alone would write half of it. Errors of the statement itself (constraints, syntax ...)
// are never tried again, and they leave the connection as it is.
void TQueryX::RunWithRetry(TRunKind Kind, bool Atomic, const std::function<void(TDBConnection&)>& Attempt)
{
    const bool unprepareOnFailure = Kind != TRunKind::rkWrite;
    TDBConnection* c = Connection();
    if (!c) {
        if (unprepareOnFailure)
            UnPrepare();
        throw EDatabaseError(QStringLiteral("Query has no connection"));
    }
    const bool readOnly = Kind != TRunKind::rkWrite && IsReadOnlySQL(SQL().join(u'\n'), FDialect->BackslashEscapes());
    const bool inTransaction = c->InTransaction();
    const int limit = c->RetryMax();
    const QString errorPrefix = Kind == TRunKind::rkOpen ? QStringLiteral("SQL-Open-Error:") : QStringLiteral("SQL-Exec-Error:");
    AddSQLProto(true);
    int attempt = 0;
    for (;;) {
        try {
            c->EnsureOpen();
            Attempt(*c);
            break;
        } catch (const EDatabaseError& e) {
            const QString message = MaskSecrets(MaskSQLSecrets(e.Message(), FDialect->BackslashEscapes()));
            ToErrorLog(errorPrefix + message);
            AddSQLErrorProto(e.Message());
            const auto* lost = dynamic_cast<const EDBConnectionLost*>(&e);
            const bool retryable = lost && !inTransaction && (readOnly || (Atomic && !lost->MayHaveRun()));
            if (!retryable || attempt >= limit || (attempt > 0 && !AskRetry(message))) {
                if (unprepareOnFailure)
                    UnPrepare();
                throw;
            }
            ++attempt;
            ToErrorLog(QStringLiteral("Reconnect (") + MaskedSQL().join(u'\n') + u')');
            c->Close();
        } catch (...) {
            if (unprepareOnFailure)
                UnPrepare();
            throw;
        }
    }
    AddSQLProto(false);
}

bool TQueryX::AskRetry(const QString& Message)
{
    bool idle = false;
    if (!g_retryQuestionOpen.compare_exchange_strong(idle, true))
        return false;  // another failure is being asked about
    const TAtExit done{[] { g_retryQuestionOpen = false; }};
    if (FQuietMode) {
        ToErrorLog(QStringLiteral("Autoretry:") + Message + QStringLiteral(" (") + MaskedSQL().join(u'\n') + u')');
        return true;
    }
    if (VDBBase && VDBBase->Hooks().DBMessageHook)
        return VDBBase->Hooks().DBMessageHook(Message, 2);
    ToErrorLog(Message);
    return true;
}

QStringList TQueryX::MaskedSQL() const
{
    return MaskSQLSecrets(SQL().join(u'\n'), FDialect->BackslashEscapes()).split(u'\n');
}

void TQueryX::AddSQLProto(bool Start)
{
    if (FSQLLogSettings.testFlag(slsProhibitSQLLog))
        return;
    QDateTime now;
    const TSQLLogSwitches sw = SQLLogSwitches(&now);
    const TDBConnection* c = Connection();
    const QString tag = QStringLiteral(" (") + QString::number(g_preparedQueries.load()) + u'/'
                        + QString::number(c ? c->Tag : 0) + QStringLiteral(") ");
    bool slow = false;
    qint64 elapsed = 0;
    if (sw.Slow != 0) {
        if (Start) {
            StartZeitPunkt = now;
        } else {
            elapsed = StartZeitPunkt.msecsTo(now);
            slow = elapsed >= sw.Slow;
        }
    }
    if (!FSQLLogSettings.testFlag(slsForceSQLLog) && !sw.Input && !sw.QueryOutput && !slow)
        return;
    QStringList lines;
    if (Start) {
        lines << QStringLiteral("/* START") + tag + SQLLogTimeStamp(now) + QStringLiteral(" */") << MaskedSQL();
    } else {
        if (sw.QueryOutput && VQuery->Active()) {
            lines << QStringLiteral("\t/* ----------------------------- QUERYRESULT");
            QString header(u'\t');
            const QStringList names = Fields().Names();
            for (const QString& name : names)
                header += name + u'\t';
            lines << header << QString();
            for (First(); !Eof(); Next()) {
                QStringList values;
                for (int i = 0; i < FieldCount(); ++i)
                    values.append(LoadField(Fields()[i]));
                MaskSecretFields(names, values);
                lines << u'\t' + values.join(u'\t');
            }
            lines << QStringLiteral("\t----------------------------- QUERYRESULT */");
            First();
        }
        const QString duration = QStringLiteral(" (") + SQLLogDuration(elapsed) + QStringLiteral(") */");
        if (slow) {
            if (!sw.Input)
                lines << QStringLiteral("/* START SLOW ") + tag + SQLLogTimeStamp(StartZeitPunkt) + QStringLiteral(" */")
                      << MaskedSQL();
            lines << QStringLiteral("/* STOP SLOW ") + tag + SQLLogTimeStamp(now) + duration;
        } else {
            lines << QStringLiteral("/* STOP ") + tag + SQLLogTimeStamp(now) + duration;
        }
        lines << QString();
    }
    AppendSQLLog(FPName.isEmpty() ? SQLLogFileName() : FPName, lines, IsUnicode(), QStringLiteral("TQueryX: Unable to create file "));
}

void TQueryX::AddSQLErrorProto(const QString& Message)
{
    QDateTime now;
    SQLLogSwitches(&now);
    QStringList lines{QStringLiteral("/* ERROR ") + SQLLogTimeStamp(now) + QStringLiteral(" */"),
                      MaskSecrets(MaskSQLSecrets(Message, FDialect->BackslashEscapes())),
                      QStringLiteral("/* START ERROR SQL */")};
    lines << MaskedSQL() << QStringLiteral("/* STOP  ERROR SQL */");
    AppendSQLLog(SQLErrorLogFileName(), lines, IsUnicode(), QStringLiteral("TQueryX: Unable to create logfile "));
}

void TQueryX::PrependServerTimeDeclarations()
{
    if (!FCollectSQL && !VDeclareTimeVars.isEmpty()) {
        QStringList& sql = SQL();
        for (auto it = VDeclareTimeVars.crbegin(); it != VDeclareTimeVars.crend(); ++it)
            sql.prepend(*it);
    }
    ClearServerTimeVars();
}

void TQueryX::ExecSQLUnPrepare(bool _UnPrepare)
{
    Prepare();
    PrependServerTimeDeclarations();
    RunWithRetry(TRunKind::rkExec, true, [this](TDBConnection&) {
        VQuery->ExecSQL();
        if (const std::optional<std::int64_t> id = VQuery->LastInsertId())
            FLastIdentity = id;
    });
    if (_UnPrepare)
        UnPrepare();
}

void TQueryX::ExecSQL()
{
    ExecSQLUnPrepare(true);
}

void TQueryX::ExecSQLDirect()
{
    BindQuery();
    PrependServerTimeDeclarations();
    VQuery->ExecSQL();
}

void TQueryX::Open()
{
    BindQuery();
    RunWithRetry(TRunKind::rkOpen, true, [this](TDBConnection&) {
        VQuery->Open();
        if (const std::optional<std::int64_t> id = VQuery->LastInsertId())
            FLastIdentity = id;
    });
}

std::int64_t TQueryX::InsertWithIdentity()
{
    PrependServerTimeDeclarations();
    const QString text = SQL().join(u'\n');
    std::int64_t id = 0;
    RunWithRetry(TRunKind::rkWrite, true, [&](TDBConnection& c) { id = FDialect->ExecInsertWithIdentity(c, text); });
    FLastIdentity = id;
    return id;
}

std::int32_t TQueryX::ExecInsert(TInsertIdMode _IDQuery, const QString& _IDField, const QString& _IDSQLVARSUFFIX)
{
    const TAtExit clearBlobs{[this] { FBlobStreams.clear(); }};

    if (FTableName.isEmpty())
        throw EDatabaseError(QStringLiteral("Tablename not set!"));
    SQL().clear();
    if (FFelder.isEmpty())
        return 0;
    CreateSQLINSERT();
    std::int64_t result = 0;
    if (FCollectSQL) {
        if (HasBlobs())
            throw EDatabaseError(QStringLiteral("CollectSQL and Blobinsert are not allowed together!"));
        const QString capture = _IDQuery == QUERY_ID ? u'@' + FTableName + QStringLiteral("_id") + _IDSQLVARSUFFIX : QString();
        if (!capture.isEmpty())
            CheckSQLIdentifier(capture.mid(1), QStringLiteral("Identity variable"));
        FSQLBuffer.AddStatement(SQL().join(u' '), capture);
    } else if (!HasBlobs()) {
        if (_IDQuery == NO_ID)
            ExecSQL();
        else
            result = InsertWithIdentity();
    } else {
        if (!_IDField.isEmpty())
            FIndexName = _IDField;
        result = BlobInsert();
    }
    FLastHistoryFunktion = 1;
    return static_cast<std::int32_t>(result);
}

bool TQueryX::ExecUpdate()
{
    const TAtExit clearBlobs{[this] { FBlobStreams.clear(); }};

    if (FTableName.isEmpty())
        throw EPasswordSQL(QStringLiteral("Table not set!"));
    SQL().clear();
    CreateSQLUPDATE();
    if (FFelder.isEmpty())
        return false;
    if (FCollectSQL && FCollectUpdateSQL) {
        if (HasBlobs())
            throw EDatabaseError(QStringLiteral("CollectSQL and Blobupdate are not allowed together!"));
        AddCurrentSQLToBuffer(false);
        FLastHistoryFunktion = 2;
        InsertHistory(true);
        return true;
    }
    if (FStoreHistory && !SQL().isEmpty()) {
        // The update and its history travel together and are written all or nothing.
        FLastHistoryFunktion = 2;
        TSQLBatch batch;
        QStringList declarations = VDeclareTimeVars;
        if (declarations.isEmpty() && FDialect->ServerDateTime(-2, std::nullopt).NeedsTimeVariables)
            declarations = FDialect->ServerTimeDeclarationBlock();
        ClearServerTimeVars();
        for (const QString& line : std::as_const(declarations))
            batch.AddRaw(line);
        batch.AddStatement(SQL().join(u'\n'));
        QStringList messages;
        InsertHistoryTo(batch, HistoryToServer() ? &messages : nullptr);
        if (HasBlobs())
            BlobUpdate(&batch);
        else
            RunBatch(batch, {}, true);
        if (!messages.isEmpty())
            DHistory().SendHistoryToServer(messages);
        return true;
    }
    if (HasBlobs())
        BlobUpdate(nullptr);
    else if (!SQL().isEmpty())
        ExecSQL();
    return true;
}

void TQueryX::WriteBlobFields(std::int64_t Key)
{
    if (FIndexName.isEmpty())
        throw EDatabaseError(QStringLiteral("Blob write without key column (IndexName)"));
    CheckSQLIdentifier(FIndexName, QStringLiteral("Key column"));
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < FFelder.size(); ++i) {
        const QString& entry = FFelder[i];
        if (entry.at(0) != u'B')
            continue;
        const int stream = FWerte[i].hw_new.toInt();
        if (stream < 0 || stream >= static_cast<int>(FBlobStreams.size()))
            continue;
        const QString column = EntryColumn(entry);
        CheckSQLIdentifier(column, QStringLiteral("Column"));
        QIODevice& device = *FBlobStreams[static_cast<std::size_t>(stream)];
        if (!device.isOpen())
            device.open(QIODevice::ReadOnly);
        device.seek(0);
        sets.append(column + QStringLiteral(" = ?"));
        values.append(device.readAll());
    }
    if (sets.isEmpty())
        return;
    TDBConnection* c = Connection();
    if (!c)
        throw EDatabaseError(QStringLiteral("Query has no connection"));
    VQuery->PrepareBlobActionWrite();
    const int affected = c->Execute(QStringLiteral("UPDATE ") + FTableName + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
                                        + QStringLiteral(" WHERE ") + FIndexName + QStringLiteral(" = ") + QString::number(Key),
                                    values, nullptr);
    if (affected == 0)
        throw EDatabaseError(QStringLiteral("Blob write: no row of ") + FTableName + QStringLiteral(" with ") + FIndexName
                             + QStringLiteral(" = ") + QString::number(Key));
}

std::int64_t TQueryX::BlobInsert()
{
    const TAtExit closeBlob{[this] { VQuery->CloseBlobActionWrite(); }};
    StartTransaction();
    try {
        const std::int64_t key = InsertWithIdentity();
        WriteBlobFields(key);
        CommitTransaction();
        return key;
    } catch (...) {
        Rollback();
        throw;
    }
}

void TQueryX::BlobUpdate(const TSQLBatch* Batch)
{
    const TAtExit closeBlob{[this] { VQuery->CloseBlobActionWrite(); }};
    StartTransaction();
    try {
        if (Batch)
            RunBatch(*Batch, {}, true);
        else if (!SQL().isEmpty())
            ExecSQL();
        WriteBlobFields(FIndexVal);
        CommitTransaction();
    } catch (const std::exception& e) {
        ToErrorLog(QStringLiteral("Blob update failed: ") + ExceptionMessage(e));
        Rollback();
        throw;  // a failed blob write is never reported as success
    }
}

void TQueryX::StartTransaction()
{
    // The transaction stays on the connection the object uses: a worker's own, or the module's.
    if (!FOuterConnection) {
        FOuterConnection = VDBBase ? VDBBase->Connection() : nullptr;
        FOuterSetByTransaction = true;
    }
    BindQuery();
    VQuery->StartTransaction();
    FInTransaction = true;
}

void TQueryX::EndTransaction()
{
    if (FOuterSetByTransaction)
        FOuterConnection = nullptr;
    FOuterSetByTransaction = false;
    FInTransaction = false;
}

void TQueryX::CommitTransaction()
{
    try {
        VQuery->CommitTransaction();
    } catch (const std::exception& e) {
        ToErrorLog(QStringLiteral("Commit failed: ") + ExceptionMessage(e));
        AddSQLErrorProto(ExceptionMessage(e));
        EndTransaction();  // the connection has rolled the transaction back
        throw;
    }
    EndTransaction();
}

void TQueryX::Rollback()
{
    AddSQLErrorProto(QStringLiteral("ROLLBACK"));
    try {
        VQuery->RollBack();
    } catch (const std::exception& e) {
        ToErrorLog(QStringLiteral("Rollback failed: ") + ExceptionMessage(e));
    }
    EndTransaction();
}

void TQueryX::LeaveBatch()
{
    FSQLBuffer.Clear();
    ClearServerTimeVars();
    SetCollectSQL(false);
}

QList<std::int64_t> TQueryX::RunBatch(const TSQLBatch& Batch, const QStringList& Names, bool OneTransaction)
{
    SQL() = FDialect->BatchText(Batch, OneTransaction, Names);
    QList<std::int64_t> results;
    // Without a transaction of its own a batch of several statements may stop half-way:
    // it is never run again.
    const bool atomic = OneTransaction || Batch.Count() <= 1;
    RunWithRetry(TRunKind::rkWrite, atomic,
                 [&](TDBConnection& c) { results = FDialect->RunBatch(c, Batch, OneTransaction, Names); });
    return results;
}

QList<std::int64_t> TQueryX::RunBuffer(const QStringList& Names, bool OneTransaction)
{
    const TAtExit leave{[this] { LeaveBatch(); }};
    if (FSQLBuffer.IsEmpty())
        return {};
    FSQLBuffer.ClearDeclarations();
    return RunBatch(FSQLBuffer, Names, OneTransaction);
}

std::int32_t TQueryX::FlushBuffer(const QString& _IDFieldName, bool _OneTransaction)
{
    const QStringList names = _IDFieldName.isEmpty() ? QStringList() : QStringList{_IDFieldName};
    const QList<std::int64_t> values = RunBuffer(names, _OneTransaction);
    return values.isEmpty() ? 0 : static_cast<std::int32_t>(values.first());
}

QList<std::int32_t> TQueryX::FlushBuffer(const QStringList& _IDNames)
{
    QList<std::int32_t> result;
    for (std::int64_t v : RunBuffer(_IDNames, true))
        result.append(static_cast<std::int32_t>(v));
    return result;
}

// Change history ----------------------------------------------------------------------------

namespace {

// Adds the statements of one batch to another.
void AppendBatch(TSQLBatch& Target, const TSQLBatch& Part)
{
    for (const TSQLBatch::TStatement& st : Part.Statements()) {
        switch (st.Kind) {
        case TSQLBatch::TStatement::skStatement: Target.AddStatement(st.SQL, st.Capture); break;
        case TSQLBatch::TStatement::skSetVariable: Target.SetVariable(st.Capture, st.Value); break;
        case TSQLBatch::TStatement::skRaw: Target.AddRaw(st.SQL); break;
        }
    }
}

THistKopf HistoryHead(const QString& Table, int Kind, const QString& Key, const QString& Where, const QString& User)
{
    THistKopf head;
    head.Sethk_tabname(Table);
    head.hk_funcID = Kind;
    head.Sethk_key(Key);
    head.hk_datum = NowEx(-2);
    head.Sethk_Where(Where);
    head.Sethk_user(User.isEmpty() ? XGetUsername() : User);
    head.Sethk_pcname(XGetClientName());
    return head;
}

// A history line with the values of a secret recorded as changed, without the values.
THistzeile HistoryLine(const QString& Table, const THistLine& Line, const QStringList& RowTexts)
{
    THistzeile z;
    z.Sethz_feld(Line.Column);
    if (IsSecretColumn(Table, Line.Column.section(u';', 0, 0), RowTexts)) {
        z.Sethz_altwert(Line.OldValue.isEmpty() ? QString() : SecretMask());
        z.Sethz_neuwert(Line.NewValue.isEmpty() || Line.NewValue == QLatin1String("null") ? Line.NewValue : SecretMask());
        return z;
    }
    z.Sethz_altwert(Line.OldValue);
    z.FNewValueNoQuotes = Line.NewWithoutQuotes;  // before the value: an expression is not cut
    z.Sethz_neuwert(Line.NewValue);
    return z;
}

}  // namespace

void TQueryX::NeedHistoryTimeVars()
{
    if (FDialect->ServerDateTime(-2, std::nullopt).NeedsTimeVariables)
        SetNeedServerDateVar(-2);
}

void TQueryX::InsertHistoryTo(TSQLBatch& Target, QStringList* Messages)
{
    if (!FStoreHistory)
        return;
    try {
        TDHistory& h = DHistory();
        THistKopf head = HistoryHead(FTableName, FLastHistoryFunktion, FHistoryKey,
                                     MaskSQLSecrets(FHistoryWhere, FDialect->BackslashEscapes()), FHistoryUser);
        head.hk_KeyVariable = FHistoryKeyVariable;
        head.hk_WhereVariable = FHistoryWhereVariable;
        QStringList rowTexts{FHistoryKey, FHistoryWhere};
        for (const THistLine& line : std::as_const(FHistoryList))
            if (IsNamingColumn(FTableName, line.Column))
                rowTexts << line.NewValue << line.OldValue;
        const bool withLines = FLastHistoryFunktion != 1 || FLogInsertFields;
        if (Messages) {
            Messages->append(QStringLiteral("K\t") + THISTKOPFToStr(head));
            if (withLines)
                for (const THistLine& line : std::as_const(FHistoryList))
                    Messages->append(QStringLiteral("Z\t") + THISTZEILEToStr(HistoryLine(FTableName, line, rowTexts)));
            return;
        }
        if (!h.HistoryWriting())
            return;
        // Built apart first, so that a history that cannot be built leaves nothing half.
        TSQLBatch part;
        h.InsertHISTKOPF(head, &part);
        if (withLines)
            for (const THistLine& line : std::as_const(FHistoryList))
                h.InsertHISTZEILE(HistoryLine(FTableName, line, rowTexts), &part);
        AppendBatch(Target, part);
        if (&Target == &FSQLBuffer)
            NeedHistoryTimeVars();
    } catch (const std::exception& e) {
        ToErrorLog(QStringLiteral("InsertHistory: ") + ExceptionMessage(e));
    }
}

void TQueryX::InsertHistory(bool _AddSqlBuffer)
{
    if (!FStoreHistory)
        return;
    QStringList messages;
    QStringList* toServer = HistoryToServer() ? &messages : nullptr;
    if (_AddSqlBuffer) {
        InsertHistoryTo(FSQLBuffer, toServer);
    } else {
        TSQLBatch batch;
        InsertHistoryTo(batch, toServer);
        try {
            if (!batch.IsEmpty())
                DHistory().WriteBatch(batch);
        } catch (const std::exception& e) {
            ToErrorLog(QStringLiteral("InsertHistory: ") + ExceptionMessage(e));
        }
    }
    FHistoryKeyVariable.clear();
    FHistoryWhereVariable.clear();
    if (!messages.isEmpty())
        DHistory().SendHistoryToServer(messages);
}

void TQueryX::DeleteToHistory(const QString& TabName, const QString& WhereClause, bool _AddSqlBuffer)
{
    if (!FStoreHistory)
        return;
    if (TabName.isEmpty() || WhereClause.isEmpty()) {
        ToErrorLogStackTrace(QStringLiteral("TQueryX.DeleteToHistory: missing parameters!"), {}, false, 0);
        return;
    }
    CheckSQLIdentifier(TabName, QStringLiteral("Table"));
    TDHistory& h = DHistory();
    const bool toServer = HistoryToServer();
    const bool write = !toServer && h.HistoryWriting();
    QStringList messages;
    TSQLBatch part;
    const THistKopf head =
        HistoryHead(TabName, 3, FHistoryKey, MaskSQLSecrets(FHistoryWhere, FDialect->BackslashEscapes()), FHistoryUser);
    if (toServer)
        messages.append(QStringLiteral("K\t") + THISTKOPFToStr(head));
    else if (write)
        h.InsertHISTKOPF(head, &part);

    const QStringList kept = SQL();
    const TAtExit restore{[this, &kept] { SQL() = kept; }};
    SQL() = QStringList{QStringLiteral("select * from ") + TabName + u' ' + WhereClause + QStringLiteral(" order by 1")};
    Prepare();
    try {
        Open();
        const QStringList names = Fields().Names();
        for (; !Eof(); Next()) {
            QStringList rowTexts{FHistoryKey, FHistoryWhere};
            for (int i = 0; i < FieldCount(); ++i)
                if (IsNamingColumn(TabName, names[i]))
                    rowTexts << FieldAsRawString(Fields()[i]);
            for (int i = 0; i < FieldCount(); ++i) {
                const TField& field = Fields()[i];
                if (field.IsBlob())
                    continue;
                THistLine line;
                line.Column = names[i];
                line.OldValue = field.IsNull() ? QString() : LoadField(field);
                if (line.OldValue.isEmpty())
                    continue;
                const THistzeile z = HistoryLine(TabName, line, rowTexts);
                if (toServer)
                    messages.append(QStringLiteral("Z\t") + THISTZEILEToStr(z));
                else if (write)
                    h.InsertHISTZEILE(z, &part);
            }
        }
    } catch (...) {
        Close();
        UnPrepare();
        throw;
    }
    Close();
    UnPrepare();
    if (toServer) {
        h.SendHistoryToServer(messages);
    } else if (write) {
        if (_AddSqlBuffer) {
            AppendBatch(FSQLBuffer, part);
            NeedHistoryTimeVars();
        } else {
            h.WriteBatch(part);
        }
    }
}

void TQueryX::AddCurrentSQLToBuffer(bool _AddCrLF)
{
    const QString text = SQL().join(_AddCrLF ? QChar(u'\n') : QChar(u' ')).trimmed();
    if (!text.isEmpty())
        FSQLBuffer.AddStatement(text);
}

void TQueryX::AddSQLVarToBuffer(const QString& _VarName, std::int32_t _Value)
{
    CheckSQLIdentifier(_VarName.mid(1), QStringLiteral("SQL variable"));
    FSQLBuffer.SetVariable(_VarName, _Value);
}

bool TQueryX::IsSQLVarDefined(const QString& _Varname) const
{
    return FSQLBuffer.IsDeclared(_Varname);
}

void TQueryX::ClearSqlVarDecl()
{
    FSQLBuffer.ClearDeclarations();
}

std::int32_t TQueryX::SelectMax(const QString& _TableName, const QString& _FieldName, const QString& _WhereClause)
{
    CheckSQLIdentifier(_TableName, QStringLiteral("Table"));
    CheckSQLIdentifier(_FieldName, QStringLiteral("Column"));
    QStringList& sql = SQL();
    sql = QStringList{QStringLiteral("select max( ") + _FieldName + QStringLiteral(" ) from ") + _TableName, _WhereClause};
    Prepare();
    Open();
    const std::int32_t result = Eof() ? 0 : Fields()[0].AsInteger();
    Close();
    UnPrepare();
    return result;
}

std::int32_t TQueryX::GetIdentity(const QString& _TableName, const QString& _FieldName)
{
    Q_UNUSED(_TableName);
    Q_UNUSED(_FieldName);
    if (FLastIdentity)
        return static_cast<std::int32_t>(*FLastIdentity);
    TDBConnection* c = Connection();
    if (!c)
        return 0;
    const QList<QVariant> row = c->OpenFirstRow(FDialect->IdentitySelect());
    return row.isEmpty() ? 0 : static_cast<std::int32_t>(row.first().toLongLong());
}

bool TQueryX::CallStoredProcedure(const QString& _ProcName, const QStringList& _InputParams, QStringList& _OutputParams)
{
    BindQuery();
    if (FDialect->HasStoredProcedures())
        return VQuery->CallStoredProcedure(_ProcName, _InputParams, _OutputParams);
    const TStoredProcedureRoutine* routine = VDBBase ? VDBBase->FindStoredProcedure(_ProcName) : nullptr;
    TDBConnection* c = Connection();
    try {
        if (!routine)
            throw EDatabaseError(QStringLiteral("no routine for this database kind"));
        if (!c)
            throw EDatabaseError(QStringLiteral("Query has no connection"));
        QList<QPair<QString, QString>> inputs;
        for (const QString& line : _InputParams) {
            QString name, value;
            SplitParamLine(line, name, value);
            inputs.append({name, value});
        }
        QHash<QString, QString> outputs;
        c->StartTransaction();
        try {
            (*routine)(*c, inputs, outputs);
            for (const QString& line : std::as_const(_OutputParams))
                if (!outputs.contains(line.trimmed()))
                    throw EDatabaseError(QStringLiteral("output parameter ") + line.trimmed() + QStringLiteral(" not returned"));
            c->Commit();
        } catch (...) {
            c->Rollback();
            throw;
        }
        for (QString& line : _OutputParams)
            line = line.trimmed() + u'=' + outputs.value(line.trimmed()).trimmed();
        return true;
    } catch (const std::exception& e) {
        ToErrorLog(QStringLiteral("Error executing Stored Procedure \"") + _ProcName + QStringLiteral("\": ") + ExceptionMessage(e));
        return false;
    }
}

// Results ----------------------------------------------------------------------------

const TFields& TQueryX::Fields() const
{
    return VQuery->GetFields();
}

int TQueryX::FieldCount() const
{
    return VQuery->GetFieldCount();
}

int TQueryX::RecordCount() const
{
    return VQuery->GetRecordCount();
}

bool TQueryX::Bof() const
{
    return VQuery->GetBOF();
}

bool TQueryX::Eof() const
{
    return VQuery->GetEOF();
}

void TQueryX::Close()
{
    VQuery->Close();
}

void TQueryX::First()
{
    VQuery->First();
}

void TQueryX::Last()
{
    VQuery->Last();
}

void TQueryX::Next()
{
    VQuery->Next();
}

void TQueryX::Prior()
{
    VQuery->Prior();
}

TField& TQueryX::FieldByName(const QString& _FieldName) const
{
    return VQuery->FieldByName(_FieldName);
}

QString TQueryX::LoadField(const TField& _field, const QString& _UseDateFormat) const
{
    switch (_field.DataType()) {
    case ftString:
    case ftWideString:
    case ftMemo:
    case ftWideMemo:
        return _field.AsString();
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
        return QString::number(_field.AsLargeInt());
    case ftBoolean:
        return _field.AsBoolean() ? QStringLiteral("1") : QStringLiteral("0");
    case ftFloat:
    case ftCurrency:
        return rtoa(_field.AsFloat(), 0, -1);
    case ftBCD:
    case ftFMTBcd: {
        const QVariant v = _field.Value();
        if (v.isNull())
            return rtoa(0, 0, -1);
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? rtoa(d, 0, -1) : QStringLiteral("<null>");
    }
    case ftDate:
        return XDateToStr(_field.AsDateTime());
    case ftTime:
        return XTimeToStr(_field.AsDateTime());
    case ftDateTime:
    case ftTimeStamp: {
        const TDateTime d = _field.AsDateTime();
        if (d == 0)
            return QString();
        return _UseDateFormat.isEmpty() ? XDateTimeToStr(d) : FormatDateTime(_UseDateFormat, d);
    }
    default:
        return _field.IsNull() ? QString() : _field.AsRawString();
    }
}

QString TQueryX::LoadLine(int fc, QChar _trenn, const QString& _UseDateFormat) const
{
    const TFields& fields = Fields();
    QString line;
    const int n = std::min(fc, fields.Count());
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            line += _trenn;
        line += LoadField(fields[i], _UseDateFormat);
    }
    return line;
}

QString TQueryX::FieldNamesLine(QChar _trenn) const
{
    return Fields().Names().join(_trenn);
}

void TQueryX::LoadToStringList(QStringList& slist, bool _Clear)
{
    if (_Clear)
        slist.clear();
    Prepare();
    Open();
    slist.reserve(slist.size() + RecordCount());
    for (; !Eof(); Next())
        slist.append(LoadLine(FieldCount(), u'\t'));
    Close();
    UnPrepare();
}

void TQueryX::LoadToStringListMaxLine(QStringList& slist, int maxl, bool WithFieldName, bool WithLineNumber,
                                      bool& RecordLimit)
{
    slist.clear();
    RecordLimit = false;
    Prepare();
    Open();
    int count = 0;
    while (!Eof() && count < maxl) {
        if (count == 0 && WithFieldName)
            slist.append((WithLineNumber ? QStringLiteral("No\t") : QString()) + FieldNamesLine());
        slist.append((WithLineNumber ? QString::number(count) + u'\t' : QString()) + LoadLine(FieldCount(), u'\t'));
        ++count;
        Next();
    }
    RecordLimit = count == maxl;
    Close();
    UnPrepare();
}

void TQueryX::LoadToStringListOpen(QStringList& _slist, QChar _trenn)
{
    for (; !Eof(); Next())
        _slist.append(LoadLine(FieldCount(), _trenn));
}

bool TQueryX::LoadFromBlob(const TField* AField, QIODevice* Stream)
{
    if (!AField || !Stream)
        return false;
    try {
        if (!Stream->isOpen())
            Stream->open(QIODevice::ReadWrite);
        if (AField->IsBlob()) {
            Stream->write(AField->AsBytes());
        } else {
            VQuery->PrepareBlobActionRead();
            const QString text = AField->AsRawString();
            Stream->write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
            VQuery->CloseBlobActionRead();
        }
        Stream->seek(0);
        return true;
    } catch (const std::exception& e) {
        VQuery->CloseBlobActionRead();
        ToErrorLog(QStringLiteral("LoadFromBlob: ") + ExceptionMessage(e));
        return false;
    }
}

bool TQueryX::SaveToBlob(QIODevice* Stream, TField* AField)
{
    if (!AField || !Stream)
        return false;
    try {
        if (!Stream->isOpen())
            Stream->open(QIODevice::ReadOnly);
        Stream->seek(0);
        const QByteArray bytes = Stream->readAll();
        AField->SetValue(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Field readers ----------------------------------------------------------------------------

void FieldToDateTimeEx(const TField& field, TDateTimeEx& value)
{
    value = TDateTimeEx();
    if (field.IsNull())
        return;
    value.SetLocal(field.AsDateTime());
    const TFields& fields = field.Siblings();
    const TField* twin = nullptr;
    const QString name = field.FieldName();
    const int us = name.lastIndexOf(u'_');
    bool numbered = false;
    if (us > 0)
        name.mid(us + 1).toInt(&numbered);
    if (numbered)
        twin = fields.FindField(name.left(us) + QStringLiteral("_TZO_") + name.mid(us + 1));
    if (!twin)
        twin = fields.FindField(name + QStringLiteral("_TZO"));
    if (!twin)
        return;
    if (twin->IsNull())
        value.SetIgnoreTZO(true);
    else
        value.SetTZO(static_cast<std::int16_t>(twin->AsInteger()));
}

QString FieldAsRawString(const TField& field)
{
    return field.AsRawString();
}
