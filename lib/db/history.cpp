#include "history.h"

#include "date_formats.h"
#include "db_base.h"
#include "db_connection.h"
#include "error_log.h"
#include "history_sender.h"
#include "ini_file.h"
#include "query_x.h"
#include "sql_dialect.h"
#include "tools.h"

#include <QHash>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

const QString kHistKopfVariable = QStringLiteral("@HISTKOPF_ID");

// What is known of the history table of one database.
struct TTableState {
    bool Checked = false;
    bool Missing = false;
    int WhereWidth = 200;
};

struct THistoryState {
    std::mutex Lock;
    bool IniRead = false;
    bool IniSwitch = true;
    QString IniFileName;
    QHash<QString, TTableState> Tables;  // by database
    THistoryParams Params;
};

THistoryState& State()
{
    static THistoryState state;
    return state;
}

std::atomic<bool> g_historyToServer{false};

// DEBUG/HISTORY of the program INI file, read once per process.
bool IniSwitch()
{
    THistoryState& s = State();
    const std::lock_guard<std::mutex> lock(s.Lock);
    if (!s.IniRead) {
        const TIniFile ini(s.IniFileName.isEmpty() ? IniFileName() : s.IniFileName, false);
        s.IniSwitch = ini.ReadBool(QStringLiteral("DEBUG"), QStringLiteral("HISTORY"), true);
        s.IniRead = true;
    }
    return s.IniSwitch;
}

THistoryParams Params()
{
    THistoryState& s = State();
    const std::lock_guard<std::mutex> lock(s.Lock);
    return s.Params;
}

TTableState TableState(const QString& Key)
{
    THistoryState& s = State();
    const std::lock_guard<std::mutex> lock(s.Lock);
    return s.Tables.value(Key);
}

QString DatabaseKey(const TDBConnection& Connection)
{
    const TDBConnection::TParams& p = Connection.Params();
    return p.QtDriver + u'|' + p.HostName + u'|' + QString::number(p.Port) + u'|' + p.DatabaseName;
}

// A field of a text form: tabs and line breaks would end the field or the line.
QString FormField(const QString& Text)
{
    QString t = Text;
    for (QChar& c : t)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return t;
}

// The raw SQL value of a batch variable ("@name"), checked.
QString VariableValue(const QString& Variable)
{
    if (!Variable.startsWith(u'@'))
        throw EDatabaseError(QStringLiteral("SQL variable without \"@\": ") + Variable);
    CheckSQLIdentifier(Variable.mid(1), QStringLiteral("SQL variable"));
    return Variable;
}

}  // namespace

// Records ----------------------------------------------------------------------------

void THistKopf::Init()
{
    *this = THistKopf();
}

void THistzeile::Init()
{
    *this = THistzeile();
}

bool THistFilter::Compare(const THistFilter& _CmpRec) const
{
    return Tabelle == _CmpRec.Tabelle && User == _CmpRec.User && PCName == _CmpRec.PCName && Key == _CmpRec.Key
        && DatVon == _CmpRec.DatVon && DatBis == _CmpRec.DatBis && FktArt == _CmpRec.FktArt
        && AutoExpand == _CmpRec.AutoExpand;
}

void TArrayHistKopf::Delete(int _Idx)
{
    if (_Idx >= 0 && _Idx < Items.size())
        Items.removeAt(_Idx);
}

void TArrayHistKopf::Assign(const TArrayHistKopf& _Source, const std::function<bool(const THistKopf&)>& _FilterFunc)
{
    QList<THistKopf> items;
    for (const THistKopf& h : _Source.Items)
        if (!_FilterFunc || _FilterFunc(h))
            items.append(h);
    Items = std::move(items);
}

QString THISTKOPFToStr(const THistKopf& Satz)
{
    const QStringList fields{QString::number(Satz.hk_ID),  FormField(Satz.hk_tabname()), QString::number(Satz.hk_funcID),
                             FormField(Satz.hk_key()),     XDateTimeToStr(Satz.hk_datum), FormField(Satz.hk_user()),
                             FormField(Satz.hk_pcname()), FormField(Satz.hk_Where())};
    return fields.join(u'\t') + u'\t';
}

QString THISTZEILEToStr(const THistzeile& Satz)
{
    return QStringList{QString::number(Satz.hz_ID),      QString::number(Satz.hz_kopfID), FormField(Satz.hz_feld()),
                       FormField(Satz.hz_altwert()),     FormField(Satz.hz_neuwert()),
                       Satz.FNewValueNoQuotes ? QStringLiteral("1") : QStringLiteral("0")}
        .join(u'\t');
}

THistzeile StrToTHISTZEILE(const QString& Line)
{
    const QStringList f = Line.split(u'\t');
    THistzeile z;
    z.hz_ID = f.value(0).toInt();
    z.hz_kopfID = f.value(1).toInt();
    z.Sethz_feld(f.value(2));
    z.Sethz_altwert(f.value(3));
    z.FNewValueNoQuotes = f.value(5) == QLatin1String("1");
    z.Sethz_neuwert(f.value(4));
    return z;
}

// Process-wide switches ----------------------------------------------------------------

void SetHistoryParams(THistoryParams Params)
{
    THistoryState& s = State();
    const std::lock_guard<std::mutex> lock(s.Lock);
    s.Params = std::move(Params);
}

bool HistoryToServer()
{
    return g_historyToServer;
}

void SetHistoryToServer(bool Value)
{
    g_historyToServer = Value;
}

void SetHistoryIniFileName(const QString& FileName)
{
    THistoryState& s = State();
    const std::lock_guard<std::mutex> lock(s.Lock);
    s.IniFileName = FileName;
    s.IniRead = false;
}

// The module ----------------------------------------------------------------------------

TDHistory::TDHistory(TQueryX& Owner) : FOwner(&Owner)
{
    if (Owner.VDBBase)
        qSQL = std::make_unique<TQueryX>(*Owner.VDBBase);
    else
        qSQL = std::make_unique<TQueryX>(Owner.FDialect, Owner.FUnicodeDB);
    DataModuleCreate();
    SetStoreAsyncron(HistoryToServer());
}

TDHistory::TDHistory(TDDBBase& DBBase) : qSQL(std::make_unique<TQueryX>(DBBase))
{
    DataModuleCreate();
}

TDHistory::~TDHistory() = default;

void TDHistory::UseOwnersConnection() const
{
    if (FOwner)
        qSQL->SetOuterConnection(FOwner->FOuterConnection);
}

QString TDHistory::Literal(const QString& Text) const
{
    return qSQL->TextValue(Text);
}

void TDHistory::DataModuleCreate()
{
    IniSwitch();
    qSQL->SetStoreHistory(false);
    UseOwnersConnection();
    TDBConnection* c = qSQL->Connection();
    if (!c)
        return;
    FDatabaseKey = DatabaseKey(*c);
    if (TableState(FDatabaseKey).Checked)
        return;

    TTableState t;
    const THistoryParams params = Params();
    if (!params.ReadVersion || params.ReadVersion() <= 1) {
        try {
            qSQL->SQL() = QStringList{QStringLiteral("select * from histkopf where 0=1")};
            qSQL->Open();
        } catch (const EDBConnectionLost&) {
            return;  // no answer: a later module looks again, and until then history is written
        } catch (const std::exception&) {
            ToErrorLog(QStringLiteral("Table HistKopf not existing."), LOG_VERBOSE);
            t.Missing = true;
            t.Checked = true;
            const std::lock_guard<std::mutex> lock(State().Lock);
            State().Tables.insert(FDatabaseKey, t);
            return;
        }
        const bool hasWhere = qSQL->Fields().FindField(QStringLiteral("hk_where")) != nullptr;
        qSQL->Close();
        if (!hasWhere) {
            // A change of the schema would end the caller's transaction (MySQL commits it):
            // a later module does it.
            if (c->InTransaction())
                return;
            for (const char* sql : {"alter table histkopf add hk_Where varchar (100) NULL",
                                    "CREATE INDEX HistKopf_Key ON histkopf ( hk_tabname, hk_key )",
                                    "CREATE INDEX HistKopf_Datum ON histkopf ( hk_datum )"}) {
                try {
                    qSQL->SQL() = QStringList{QString::fromLatin1(sql)};
                    qSQL->ExecSQL();
                } catch (const std::exception&) {
                }
            }
            if (params.WriteVersion)
                params.WriteVersion(2);
        }
    }
    t.WhereWidth = ReadWhereWidth();
    t.Checked = true;
    const std::lock_guard<std::mutex> lock(State().Lock);
    State().Tables.insert(FDatabaseKey, t);
}

int TDHistory::ReadWhereWidth()
{
    const QString sql = qSQL->Dialect().ColumnWidthSelect(QStringLiteral("histkopf"), QStringLiteral("hk_Where"));
    if (sql.isEmpty())
        return 200;  // the kind keeps longer texts
    try {
        qSQL->SQL() = QStringList{sql};
        qSQL->Open();
        const int width = qSQL->Eof() ? 0 : qSQL->Fields()[0].AsInteger();
        qSQL->Close();
        if (width > 0)
            return std::min(width, 200);
    } catch (const std::exception&) {
    }
    return 100;  // the narrower of the two widths the column has had
}

bool TDHistory::HistoryWriting() const
{
    return IniSwitch() && !TableState(FDatabaseKey).Missing;
}

int TDHistory::WhereWidth() const
{
    const TTableState t = TableState(FDatabaseKey);
    return t.Checked ? t.WhereWidth : 200;
}

std::int32_t TDHistory::InsertHISTKOPF(const THistKopf& Satz, TSQLBatch* _AddToSqlBuffer)
{
    if (!HistoryWriting())
        return -1;
    UseOwnersConnection();
    TQueryX& q = *qSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("histkopf"));
    q.SetCollectSQL(_AddToSqlBuffer != nullptr);
    const auto leave = qScopeGuard([&q] { q.LeaveBatch(); });
    q.AddStr(QStringLiteral("hk_tabName"), Satz.hk_tabname());
    q.AddLong(QStringLiteral("hk_funcID"), Satz.hk_funcID);
    if (!Satz.hk_KeyVariable.isEmpty())
        q.AddInfo(QStringLiteral("hk_key"), VariableValue(Satz.hk_KeyVariable), QString(), XRAW);
    else
        q.AddStr(QStringLiteral("hk_key"), Satz.hk_key());
    q.AddServerDateTime(QStringLiteral("hk_datum"), -2, afWithTZOField);
    q.AddStr(QStringLiteral("hk_user"), Satz.hk_user());
    q.AddStr(QStringLiteral("hk_pcname"), Satz.hk_pcname());
    // Cut to the column: a long condition must never fail the change it records.
    if (!Satz.hk_WhereVariable.isEmpty())
        q.AddInfo(QStringLiteral("hk_Where"), VariableValue(Satz.hk_WhereVariable), QString(), XRAW);
    else
        q.AddStr(QStringLiteral("hk_Where"), Satz.hk_Where().left(WhereWidth()));
    if (_AddToSqlBuffer) {
        q.CreateSQLINSERT();
        _AddToSqlBuffer->AddStatement(q.SQL().join(u' '), kHistKopfVariable);
        return 0;
    }
    return q.ExecInsert(QUERY_ID, QStringLiteral("hk_ID"));
}

void TDHistory::InsertHISTZEILE(const THistzeile& Satz, TSQLBatch* _AddSqlBuffer)
{
    if (!HistoryWriting())
        return;
    UseOwnersConnection();
    TQueryX& q = *qSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("histzeile"));
    q.SetCollectSQL(_AddSqlBuffer != nullptr);
    const auto leave = qScopeGuard([&q] { q.LeaveBatch(); });
    q.AddLong(QStringLiteral("hz_ID"), Satz.hz_ID);
    q.AddIdentity(QStringLiteral("hz_kopfID"), Satz.hz_kopfID, kHistKopfVariable);
    q.AddStr(QStringLiteral("hz_feld"), Satz.hz_feld());
    q.AddStr(QStringLiteral("hz_altwert"), Satz.hz_altwert());
    if (Satz.FNewValueNoQuotes)
        q.AddInfo(QStringLiteral("hz_neuwert"), Satz.hz_neuwert(), QString(), XRAW);
    else
        q.AddStr(QStringLiteral("hz_neuwert"), Satz.hz_neuwert());
    if (_AddSqlBuffer) {
        q.CreateSQLINSERT();
        _AddSqlBuffer->AddStatement(q.SQL().join(u' '));
        return;
    }
    if (Satz.hz_kopfID == 0)
        throw EDatabaseError(QStringLiteral("History line without its head"));
    q.ExecInsert();
}

void TDHistory::UpdateHISTKOPF(const THistKopf& Backup, const THistKopf& EdSatz)
{
    UseOwnersConnection();
    TQueryX& q = *qSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("histkopf"));
    q.SetWhereClause(QString());
    q.SetIndexName(QStringLiteral("hk_ID"));
    q.SetIndexVal(Backup.hk_ID);
    q.AddHistStr0(QStringLiteral("hk_tabname"), EdSatz.hk_tabname(), Backup.hk_tabname());
    q.AddHistLong(QStringLiteral("hk_funcID"), EdSatz.hk_funcID, Backup.hk_funcID);
    q.AddHistStr0(QStringLiteral("hk_key"), EdSatz.hk_key(), Backup.hk_key());
    q.AddHistDateTimeEx0(QStringLiteral("hk_datum"), EdSatz.hk_datum, Backup.hk_datum, -2);
    q.AddHistStr0(QStringLiteral("hk_user"), EdSatz.hk_user(), Backup.hk_user());
    q.AddHistStr0(QStringLiteral("hk_pcname"), EdSatz.hk_pcname(), Backup.hk_pcname());
    q.AddHistStr0(QStringLiteral("hk_Where"), EdSatz.hk_Where().left(WhereWidth()), Backup.hk_Where());
    q.ExecUpdate();
    q.SetIndexName(QString());
}

void TDHistory::DeleteHISTKOPF(std::int32_t ID)
{
    TSQLBatch batch;
    batch.AddStatement(QStringLiteral("delete from histzeile where hz_kopfID = ") + QString::number(ID));
    batch.AddStatement(QStringLiteral("delete from histkopf where hk_ID = ") + QString::number(ID));
    WriteBatch(batch);
}

void TDHistory::WriteBatch(const TSQLBatch& Batch)
{
    if (Batch.IsEmpty())
        return;
    UseOwnersConnection();
    TSQLBatch batch = Batch;
    TSQLDialect& d = qSQL->Dialect();
    if (d.ServerDateTime(-2, std::nullopt).NeedsTimeVariables) {
        const QStringList block = d.ServerTimeDeclarationBlock();
        for (auto it = block.crbegin(); it != block.crend(); ++it)
            batch.InsertRawAtTop(*it);
    }
    qSQL->RunBatch(batch, {}, true);
}

// Reading ----------------------------------------------------------------------------

void TDHistory::CreateSelectHISTKOPF(QStringList& SQL)
{
    SQL = QStringList{QStringLiteral("select hk_ID, hk_tabname, hk_funcID, hk_key, hk_datum, hk_user, hk_pcname, hk_Where, "
                                     "hk_datum_tzo from histkopf")};
}

void TDHistory::CreateSelectHISTZEILE(QStringList& SQL)
{
    SQL = QStringList{QStringLiteral("select hz_ID, hz_kopfID, hz_feld, hz_altwert, hz_neuwert from histzeile")};
}

THistKopf TDHistory::ReadHead() const
{
    const TQueryX& q = *qSQL;
    THistKopf h;
    h.hk_ID = q.FieldByName(QStringLiteral("hk_ID")).AsInteger();
    h.Sethk_tabname(FieldAsRawString(q.FieldByName(QStringLiteral("hk_tabname"))));
    h.hk_funcID = q.FieldByName(QStringLiteral("hk_funcID")).AsInteger();
    h.Sethk_key(FieldAsRawString(q.FieldByName(QStringLiteral("hk_key"))));
    FieldToDateTimeEx(q.FieldByName(QStringLiteral("hk_datum")), h.hk_datum);
    h.Sethk_user(FieldAsRawString(q.FieldByName(QStringLiteral("hk_user"))));
    h.Sethk_pcname(FieldAsRawString(q.FieldByName(QStringLiteral("hk_pcname"))));
    h.Sethk_Where(FieldAsRawString(q.FieldByName(QStringLiteral("hk_Where"))));
    return h;
}

THistKopf TDHistory::SelectHISTKOPF(std::int32_t ID)
{
    UseOwnersConnection();
    CreateSelectHISTKOPF(qSQL->SQL());
    qSQL->SQL().append(QStringLiteral("where hk_ID = ") + QString::number(ID));
    qSQL->Open();
    const THistKopf h = qSQL->Eof() ? THistKopf() : ReadHead();
    qSQL->Close();
    return h;
}

THistKopf TDHistory::SelectHISTKOPFTabIDKey(const QString& TABName, const QString& Key)
{
    UseOwnersConnection();
    CreateSelectHISTKOPF(qSQL->SQL());
    qSQL->SQL().append(QStringLiteral("where hk_tabname = ") + Literal(TABName) + QStringLiteral(" and hk_key = ") + Literal(Key));
    qSQL->Open();
    const THistKopf h = qSQL->Eof() ? THistKopf() : ReadHead();
    qSQL->Close();
    return h;
}

void TDHistory::FilterClausel(const THistFilter& xFilter)
{
    QStringList terms;
    if (!xFilter.Tabelle.isEmpty())
        terms << QStringLiteral("hk_Tabname = ") + Literal(xFilter.Tabelle);
    if (!xFilter.User.isEmpty())
        terms << QStringLiteral("hk_User = ") + Literal(xFilter.User);
    if (!xFilter.PCName.isEmpty())
        terms << QStringLiteral("hk_PCName = ") + Literal(xFilter.PCName);
    if (!xFilter.Key.isEmpty())
        terms << (xFilter.Key.contains(u'%') ? QStringLiteral("hk_Key LIKE ") : QStringLiteral("hk_Key = ")) + Literal(xFilter.Key);
    if (xFilter.DatVon != 0)
        terms << QStringLiteral("hk_datum >= ") + qSQL->QDateTimeStr(xFilter.DatVon);
    if (xFilter.DatBis != 0)
        terms << QStringLiteral("hk_datum <= ") + qSQL->QDateTimeStr(xFilter.DatBis);
    if (!xFilter.FktArt[3]) {
        QStringList kinds;
        for (int k = 0; k < 3; ++k)
            if (xFilter.FktArt[static_cast<std::size_t>(k)])
                kinds << QStringLiteral("(hk_funcID = ") + QString::number(k + 1) + u')';
        if (!kinds.isEmpty())
            terms << u'(' + kinds.join(QStringLiteral(" or ")) + u')';
    }
    if (!terms.isEmpty())
        qSQL->SQL().append(QStringLiteral("where ") + terms.join(QStringLiteral(" and ")));
}

void TDHistory::SelectHISTKOPFListe(const THistFilter& xFilter, TArrayHistKopf& _Liste, QStringList& _UniqueTabName)
{
    UseOwnersConnection();
    _Liste.Init();
    CreateSelectHISTKOPF(qSQL->SQL());
    FilterClausel(xFilter);
    QString utc = qSQL->DBDateToUTC(QStringLiteral("hk_datum"));
    if (utc.isEmpty())
        utc = QStringLiteral("hk_datum");
    qSQL->SQL().append(QStringLiteral("order by hk_tabname, hk_ID desc, ") + utc
                       + QStringLiteral(" desc, hk_user, hk_pcname, hk_key, hk_funcID"));
    qSQL->Open();
    _Liste.Items.reserve(qSQL->RecordCount());
    for (; !qSQL->Eof(); qSQL->Next()) {
        const THistKopf h = ReadHead();
        _Liste.Add(h);
        const QString table = h.hk_tabname().toUpper();
        if (!_UniqueTabName.contains(table))
            _UniqueTabName.append(table);
    }
    qSQL->Close();
}

void TDHistory::SelectTabName(const THistFilter& xFilter, QStringList& Liste)
{
    UseOwnersConnection();
    Liste.clear();
    qSQL->SQL() = QStringList{QStringLiteral("select distinct hk_tabname from histkopf")};
    FilterClausel(xFilter);
    qSQL->SQL().append(QStringLiteral("order by hk_tabname"));
    qSQL->Open();
    for (; !qSQL->Eof(); qSQL->Next())
        Liste.append(FieldAsRawString(qSQL->Fields()[0]));
    qSQL->Close();
}

THistzeile TDHistory::SelectHISTZEILE(std::int32_t ID)
{
    UseOwnersConnection();
    CreateSelectHISTZEILE(qSQL->SQL());
    qSQL->SQL().append(QStringLiteral("where hz_ID = ") + QString::number(ID));
    qSQL->Open();
    THistzeile z;
    if (!qSQL->Eof()) {
        z.hz_ID = qSQL->FieldByName(QStringLiteral("hz_ID")).AsInteger();
        z.hz_kopfID = qSQL->FieldByName(QStringLiteral("hz_kopfID")).AsInteger();
        z.Sethz_feld(FieldAsRawString(qSQL->FieldByName(QStringLiteral("hz_feld"))));
        z.Sethz_altwert(FieldAsRawString(qSQL->FieldByName(QStringLiteral("hz_altwert"))));
        z.Sethz_neuwert(FieldAsRawString(qSQL->FieldByName(QStringLiteral("hz_neuwert"))));
    }
    qSQL->Close();
    return z;
}

void TDHistory::SelectHISTZEILEListe(std::int32_t KopfID, QStringList& Liste)
{
    UseOwnersConnection();
    Liste.clear();
    CreateSelectHISTZEILE(qSQL->SQL());
    qSQL->SQL().append(QStringLiteral("where hz_kopfID = ") + QString::number(KopfID) + QStringLiteral(" order by hz_ID"));
    qSQL->Open();
    for (; !qSQL->Eof(); qSQL->Next()) {
        QStringList fields;
        for (int i = 0; i < qSQL->FieldCount(); ++i)
            fields.append(FormField(FieldAsRawString(qSQL->Fields()[i])));
        Liste.append(fields.join(u'\t'));
    }
    qSQL->Close();
}

QString TDHistory::IntegerToFuncID(int x)
{
    switch (x) {
    case 1: return QStringLiteral("INS");
    case 2: return QStringLiteral("UPD");
    case 3: return QStringLiteral("DEL");
    default: return QString();
    }
}

QString TDHistory::GetValidFieldValue(const QString& _TabName, const QString& _FieldName, const TDateTimeEx& _ValidDate,
                                      const QString& _HistKey)
{
    UseOwnersConnection();
    // The heads carry UTC: the moment is compared as UTC.
    qSQL->SQL() = QStringList{
        QStringLiteral("select hz_altwert from histkopf, histzeile where hz_kopfID = hk_ID"),
        QStringLiteral("and hk_tabname = ") + Literal(_TabName) + QStringLiteral(" and hk_key = ") + Literal(_HistKey),
        QStringLiteral("and hz_feld = ") + Literal(_FieldName) + QStringLiteral(" and hk_datum > ")
            + qSQL->QDateTimeStr(_ValidDate.GetUTC(), msWithMilliSeconds),
        QStringLiteral("order by hk_datum, hk_ID, hz_ID")};
    qSQL->Open();
    const QString value = qSQL->Eof() ? QString() : FieldAsRawString(qSQL->Fields()[0]);
    qSQL->Close();
    return value;
}

// Sending ----------------------------------------------------------------------------

THistorySender& TDHistory::Sender()
{
    if (!VClientSocket)
        VClientSocket = std::make_unique<THistorySender>();
    return *VClientSocket;
}

void TDHistory::SetStoreAsyncron(bool Value)
{
    FStoreAsyncron = Value;
    if (!Value)
        return;
    const THistoryParams params = Params();
    const QString host = params.ReceiverHost ? params.ReceiverHost() : QString();
    if (!host.trimmed().isEmpty())
        Sender().SetHost(host.trimmed());
    Sender().Open();
}

void TDHistory::SendHistoryToServer(const QStringList& Liste)
{
    if (!FStoreAsyncron || Liste.isEmpty())
        return;
    Sender().Send(Liste);
}

bool ExecUpdateWithHistory(TQueryX& q, bool WithHistory)
{
    q.SetStoreHistory(WithHistory);
    bool written = false;
    try {
        written = q.ExecUpdate();
    } catch (...) {
        q.SetStoreHistory(false);
        throw;
    }
    q.SetStoreHistory(false);
    return written;
}
