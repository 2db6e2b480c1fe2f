#include "sql_dialect.h"

#include "db_connection.h"
#include "sql_runner.h"

#include <QRegularExpression>

namespace {

QString Num(std::int64_t Value)
{
    return QString::number(Value);
}

// Replaces the first occurrence of Token in Text (both upper case) by Value.
void ReplaceFirst(QString& Text, const QString& Token, const QString& Value)
{
    const int p = Text.indexOf(Token);
    if (p >= 0)
        Text.replace(p, Token.size(), Value);
}

QString Padded(int Value, int Width)
{
    return QStringLiteral("%1").arg(Value, Width, 10, QChar(u'0'));
}

// The error number of a report, -1 when it carries none.
int NativeNumber(const TDBErrorReport& Error)
{
    bool ok = false;
    const int n = Error.NativeCode.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// A literal of a checked name, for the catalogue selects.
QString NameLiteral(const QString& Name, const QString& What)
{
    CheckSQLIdentifier(Name, What);
    return u'\'' + Name.toLower() + u'\'';
}

// The first integer in a text ("10.11.19-MariaDB" gives 10), or -1.
int LeadingNumber(const QString& Text)
{
    static const QRegularExpression re(QStringLiteral("(\\d+)"));
    const QRegularExpressionMatch m = re.match(Text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace

// Identifiers ----------------------------------------------------------------------------

bool IsSQLIdentifier(const QString& Name)
{
    if (Name.isEmpty())
        return false;
    for (int i = 0; i < Name.size(); ++i) {
        const char16_t c = Name.at(i).unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

void CheckSQLIdentifier(const QString& Name, const QString& What)
{
    if (!IsSQLIdentifier(Name))
        throw EDatabaseError(What + QStringLiteral(" is no valid SQL name: \"") + Name + u'"');
}

// Date patterns ----------------------------------------------------------------------------

QString SQLFormatDateTime(const QString& Format, TDateTime Value)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    DecodeDateTime(Value, y, mo, d, h, mi, s, ms);  // all parts 0 when it cannot be decoded
    QString text = Format.toUpper();
    ReplaceFirst(text, QStringLiteral("YYYY"), Padded(y, 4));
    ReplaceFirst(text, QStringLiteral("MM"), Padded(mo, 2));
    ReplaceFirst(text, QStringLiteral("DD"), Padded(d, 2));
    ReplaceFirst(text, QStringLiteral("HH"), Padded(h, 2));
    ReplaceFirst(text, QStringLiteral("NN"), Padded(mi, 2));
    ReplaceFirst(text, QStringLiteral("SS"), Padded(s, 2));
    ReplaceFirst(text, QStringLiteral("ZZZ"), Padded(ms, 3));
    return text;
}

// Base dialect ----------------------------------------------------------------------------

QString TSQLDialect::StrToSQLStr(const QString& s) const
{
    QString r = s;
    r.replace(u'\'', QStringLiteral("''"));
    return r;
}

QString TSQLDialect::UnicodePrefix(bool) const
{
    return QString();
}

QString TSQLDialect::TextLiteral(const QString& s, bool IsUnicodeDB) const
{
    return UnicodePrefix(IsUnicodeDB) + u'\'' + StrToSQLStr(s) + u'\'';
}

QString TSQLDialect::QDateStr(TDateTime D, bool WithSeparator) const
{
    const QString body = SQLFormatDateTime(DatePattern(), D);
    return WithSeparator ? DateQuote() + body + DateQuote() : body;
}

QString TSQLDialect::QDateTimeStr(TDateTime D, TMilliSecMode MilliSeconds, bool WithSeparator) const
{
    const QString body = SQLFormatDateTime(DateTimePattern(MilliSeconds), D);
    return WithSeparator ? DateQuote() + body + DateQuote() : body;
}

QString TSQLDialect::QBoolStr(bool B) const
{
    return B ? QStringLiteral("1") : QStringLiteral("0");
}

QString TSQLDialect::NullToX(const QString& Field, const QString& Value) const
{
    return QStringLiteral("IFNULL(") + Field + QStringLiteral(", ") + Value + u')';
}

QString TSQLDialect::TableHint(const QString&) const
{
    return QString();
}

QString TSQLDialect::TopClause(int) const
{
    return QString();
}

QString TSQLDialect::LimitClause(int N) const
{
    return QStringLiteral(" limit ") + Num(N);
}

TZoneOffsetSQL TSQLDialect::ZoneOffsetTwin(int, const QString&, std::optional<int> ZoneOffset) const
{
    // Without a known offset the twin says "unknown" rather than keeping a stale one.
    return {ZoneOffset ? Num(*ZoneOffset) : QStringLiteral("null"), XNum};
}

QStringList TSQLDialect::ServerTimeZoneBlock(int) const
{
    return {};
}

std::int64_t TSQLDialect::ExecInsertWithIdentity(ISQLRunner& Runner, const QString& InsertSQL) const
{
    Runner.Exec(InsertSQL);
    if (const std::optional<std::int64_t> id = Runner.LastInsertId())
        return *id;
    try {
        const QList<QVariant> row = Runner.OpenFirstRow(IdentitySelect());
        return row.isEmpty() ? 0 : row.first().toLongLong();
    } catch (const EDBConnectionLost& e) {
        throw EDBConnectionLost(e.Message(), true);  // the insert itself has run
    }
}

QList<std::int64_t> TSQLDialect::RunBatch(ISQLRunner& Runner, const TSQLBatch& Batch, bool OneTransaction,
                                          const QStringList& ResultNames) const
{
    return RunStatements(Runner, Batch, OneTransaction, ResultNames);
}

QList<std::int64_t> TSQLDialect::RunStatements(ISQLRunner& Runner, const TSQLBatch& Batch, bool OneTransaction,
                                               const QStringList& ResultNames) const
{
    const bool ownTransaction = OneTransaction && !Runner.InTransaction();
    if (ownTransaction)
        Runner.StartTransaction();
    QList<std::int64_t> results;
    try {
        TSQLVariables vars;
        for (const TSQLBatch::TStatement& st : Batch.Statements()) {
            if (st.Kind == TSQLBatch::TStatement::skSetVariable) {
                vars.insert(st.Capture.toLower(), st.Value);
                continue;
            }
            const QString sql = SubstituteSQLVariables(st.SQL, vars, BackslashEscapes());
            if (sql.trimmed().isEmpty())
                continue;
            if (st.Kind == TSQLBatch::TStatement::skStatement && !st.Capture.isEmpty())
                vars.insert(st.Capture.toLower(), ExecInsertWithIdentity(Runner, sql));
            else
                Runner.Exec(sql);
        }
        for (const QString& name : ResultNames) {
            const auto known = vars.constFind(name.trimmed().toLower());
            if (known != vars.constEnd()) {
                results.append(known.value());
                continue;
            }
            const QList<QVariant> row = Runner.OpenFirstRow(
                QStringLiteral("select ") + SubstituteSQLVariables(name, vars, BackslashEscapes()) + QStringLiteral(" as ResID"));
            results.append(row.isEmpty() ? 0 : row.first().toLongLong());
        }
        if (ownTransaction)
            Runner.Commit();
    } catch (...) {
        if (ownTransaction)
            Runner.Rollback();
        throw;
    }
    return results;
}

QStringList TSQLDialect::BatchText(const TSQLBatch& Batch, bool, const QStringList& ResultNames) const
{
    QStringList lines;
    for (const TSQLBatch::TStatement& st : Batch.Statements()) {
        switch (st.Kind) {
        case TSQLBatch::TStatement::skSetVariable:
            lines.append(QStringLiteral("/* ") + st.Capture + QStringLiteral(" = ") + Num(st.Value) + QStringLiteral(" */"));
            break;
        case TSQLBatch::TStatement::skRaw:
            lines.append(st.SQL);
            break;
        case TSQLBatch::TStatement::skStatement:
            lines.append(st.Capture.isEmpty() ? st.SQL : st.SQL + QStringLiteral(" /* ") + st.Capture + QStringLiteral(" := identity */"));
            break;
        }
    }
    for (const QString& name : ResultNames)
        lines.append(QStringLiteral("/* result ") + name + QStringLiteral(" */"));
    return lines;
}

void TSQLDialect::SetUpSession(ISQLRunner&, TIsolationLevel)
{
}

TSQLSubType TSQLDialect::SubTypeFromVersion(const QString&) const
{
    return SQLST_UNKNOWN;
}

QString TSQLDialect::StoredProcedureCall(const QString&, const QStringList&, const QStringList&) const
{
    return QString();
}

QString TSQLDialect::ColumnWidthSelect(const QString&, const QString&) const
{
    return QString();
}

TDBErrorKind TSQLDialect::ClassifyError(const TDBErrorReport& Error) const
{
    // The ODBC driver of Qt reports a statement that it could not even start on a closed
    // connection without any error text.
    const QString text = Error.DatabaseText + u' ' + Error.DriverText;
    if (Error.QtDriver == QLatin1String("QODBC") && Error.NativeCode.isEmpty() && text.trimmed().isEmpty())
        return TDBErrorKind::dekNotConnected;
    // The driver manager's classes 08003 (connection not open) and 08S01 (communication
    // link failure), by their texts.
    if (text.contains(QLatin1String("Connection not open"), Qt::CaseInsensitive))
        return TDBErrorKind::dekNotConnected;
    if (text.contains(QLatin1String("Communication link failure"), Qt::CaseInsensitive))
        return TDBErrorKind::dekConnectionLost;
    return TDBErrorKind::dekStatement;
}

// SQL Server ----------------------------------------------------------------------------

QString TSQLDialectMSSQL::UnicodePrefix(bool IsUnicodeDB) const
{
    return IsUnicodeDB ? QStringLiteral("N") : QString();
}

QString TSQLDialectMSSQL::DateTimePattern(TMilliSecMode MilliSeconds) const
{
    return MilliSeconds == msWithMilliSeconds ? FDateTimePattern + QStringLiteral(".zzz") : FDateTimePattern;
}

QString TSQLDialectMSSQL::NullToX(const QString& Field, const QString& Value) const
{
    return QStringLiteral("ISNULL(") + Field + QStringLiteral(", ") + Value + u')';
}

QString TSQLDialectMSSQL::DBDateToUTC(const QString& Field) const
{
    return QStringLiteral("dateadd(mi, -") + NullTo0(Field + QStringLiteral("_TZO")) + u',' + Field + u')';
}

QString TSQLDialectMSSQL::TableHint(const QString& Index) const
{
    return QStringLiteral(" with(index(") + Index + QStringLiteral("))");
}

QString TSQLDialectMSSQL::TopClause(int N) const
{
    return QStringLiteral("top ") + Num(N) + u' ';
}

TServerTimeSQL TSQLDialectMSSQL::ServerDateTime(int TZID, std::optional<int>) const
{
    if (TZID == 0)
        return {QStringLiteral("@ServerTime"), QString(), true};
    if (TZID == -2)
        return {QStringLiteral("@ServerTimeUTC"), QStringLiteral("0"), true};
    return {QStringLiteral("@ServerTime"), QStringLiteral("@ServerTimeTZO"), true};
}

TZoneOffsetSQL TSQLDialectMSSQL::ZoneOffsetTwin(int TZID, const QString& Literal, std::optional<int>) const
{
    return {QStringLiteral("dbo.GetTimeZoneOffsetTZ(") + Num(TZID) + QStringLiteral(", ") + Literal + u')', XRAW};
}

QStringList TSQLDialectMSSQL::ServerTimeDeclarationBlock() const
{
    return {QStringLiteral("  declare @ServerTime datetime;"), QStringLiteral("  declare @ServerTimeUTC datetime;"),
            QStringLiteral("  declare @ServerTimeTZO int;"), QStringLiteral("  set @ServerTimeUTC=getutcdate();")};
}

QStringList TSQLDialectMSSQL::ServerTimeZoneBlock(int TZID) const
{
    return {QStringLiteral("  set @ServerTime=dbo.xgetdatetz(") + Num(TZID) + QStringLiteral(");"),
            QStringLiteral("  set @ServerTimeTZO=dbo.GetTimeZoneOffsetTZ( ") + Num(TZID) + QStringLiteral(", default);")};
}

QStringList TSQLDialectMSSQL::ServerTimeLocalBlock() const
{
    return {QStringLiteral("  set @ServerTime=getdate();"), QStringLiteral("  set @ServerTimeTZO=0;")};
}

QStringList TSQLDialectMSSQL::TimeSliceBlock() const
{
    return {QStringLiteral("  declare @TimeSlice datetime;"), QStringLiteral("  set @TimeSlice = CONVERT(datetime, '00:00:00.020' );")};
}

QString TSQLDialectMSSQL::TimeSliceStep() const
{
    return QStringLiteral("set @ServerTime=@ServerTime+@TimeSlice;");
}

QString TSQLDialectMSSQL::ServerTimeAsText(const QString& Expression) const
{
    return QStringLiteral("convert(varchar,") + Expression + QStringLiteral(",21)");
}

std::int64_t TSQLDialectMSSQL::ExecInsertWithIdentity(ISQLRunner& Runner, const QString& InsertSQL) const
{
    // SCOPE_IDENTITY() only sees the insert when both travel in one batch.
    const QList<QVariant> row = Runner.OpenFirstRow(InsertSQL + QStringLiteral("\nselect SCOPE_IDENTITY()"));
    return row.isEmpty() ? 0 : row.first().toLongLong();
}

QStringList TSQLDialectMSSQL::BatchText(const TSQLBatch& Batch, bool OneTransaction, const QStringList& ResultNames) const
{
    QStringList lines{QStringLiteral("SET NOCOUNT ON;"), QStringLiteral("SET XACT_ABORT ON;")};
    if (OneTransaction)
        lines << QStringLiteral("begin try") << QStringLiteral("  begin transaction;");
    for (const TSQLBatch::TStatement& st : Batch.Statements()) {
        switch (st.Kind) {
        case TSQLBatch::TStatement::skRaw:
            lines.append(QStringLiteral("  ") + st.SQL);
            break;
        case TSQLBatch::TStatement::skSetVariable:
            if (st.DeclaresCapture)
                lines.append(QStringLiteral("  declare ") + st.Capture + QStringLiteral(" int;"));
            lines.append(QStringLiteral("  set ") + st.Capture + QStringLiteral(" = ") + Num(st.Value) + u';');
            break;
        case TSQLBatch::TStatement::skStatement: {
            QString line = QStringLiteral("  ") + st.SQL + u';';
            if (!st.Capture.isEmpty()) {
                if (st.DeclaresCapture)
                    line += QStringLiteral(" declare ") + st.Capture + QStringLiteral(" int;");
                line += QStringLiteral(" set ") + st.Capture + QStringLiteral(" = SCOPE_IDENTITY();");
            }
            lines.append(line);
            break;
        }
        }
    }
    if (ResultNames.size() == 1) {
        lines.append(QStringLiteral("select ") + ResultNames.first() + QStringLiteral(" as ResID"));
    } else if (!ResultNames.isEmpty()) {
        QStringList cols;
        for (int i = 0; i < ResultNames.size(); ++i)
            cols.append(ResultNames[i] + QStringLiteral(" as ResID") + Num(i));
        lines.append(QStringLiteral("select ") + cols.join(u','));
    }
    if (OneTransaction) {
        lines << QStringLiteral(" commit transaction;") << QStringLiteral("end try") << QStringLiteral("begin catch")
              << QStringLiteral(" if @@TRANCOUNT > 0 rollback transaction;")
              << QStringLiteral(" DECLARE @ErrMessage NVARCHAR(4000);") << QStringLiteral(" DECLARE @ErrSeverity INT;")
              << QStringLiteral(" DECLARE @ErrState INT;")
              << QStringLiteral(" SELECT @ErrMessage = ERROR_MESSAGE(), @ErrSeverity = ERROR_SEVERITY(), @ErrState = ERROR_STATE();")
              << QStringLiteral(" RAISERROR (@ErrMessage, @ErrSeverity, @ErrState);") << QStringLiteral("end catch");
    }
    return lines;
}

QList<std::int64_t> TSQLDialectMSSQL::RunBatch(ISQLRunner& Runner, const TSQLBatch& Batch, bool OneTransaction,
                                               const QStringList& ResultNames) const
{
    const QString text = BatchText(Batch, OneTransaction, ResultNames).join(u'\n');
    QList<std::int64_t> results;
    if (ResultNames.isEmpty()) {
        Runner.Exec(text);
        return results;
    }
    const QList<QVariant> row = Runner.OpenFirstRow(text);
    for (int i = 0; i < ResultNames.size(); ++i)
        results.append(i < row.size() ? row[i].toLongLong() : 0);
    return results;
}

void TSQLDialectMSSQL::SetUpSession(ISQLRunner& Runner, TIsolationLevel Level)
{
    const char* level = nullptr;
    switch (Level) {
    case TIsolationLevel::ReadCommitted: level = "READ COMMITTED"; break;
    case TIsolationLevel::DirtyRead: level = "READ UNCOMMITTED"; break;
    case TIsolationLevel::RepeatableRead: level = "REPEATABLE READ"; break;
    case TIsolationLevel::Serializable: level = "SERIALIZABLE"; break;
    case TIsolationLevel::Snapshot: level = "SNAPSHOT"; break;
    case TIsolationLevel::Unspecified: break;
    }
    if (level)
        Runner.Exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL ") + QLatin1String(level));
    const QList<QVariant> row = Runner.OpenFirstRow(QStringLiteral("SELECT dateformat FROM sys.syslanguages WHERE name = @@LANGUAGE"));
    if (!row.isEmpty())
        UnFormatMSSSQLDate(row.first().toString());
}

TSQLSubType TSQLDialectMSSQL::SubTypeFromVersion(const QString& Version) const
{
    const QString v = Version.toLower();
    static const QRegularExpression year(QStringLiteral("microsoft sql (?:server|azure)\\s*(\\d{4})?"));
    const QRegularExpressionMatch m = year.match(v);
    if (!m.hasMatch())
        return SQLST_MSSQL2000;
    if (m.captured(1).isEmpty())
        return SQLST_MSSQL2008;  // Azure and servers that name no year are newer than 2008
    const int y = m.captured(1).toInt();
    if (y >= 2008)
        return SQLST_MSSQL2008;
    return y >= 2005 ? SQLST_MSSQL2005 : SQLST_MSSQL2000;
}

QString TSQLDialectMSSQL::TableNamesSelect() const
{
    return QStringLiteral("select TABLE_SCHEMA + '.' + TABLE_NAME from INFORMATION_SCHEMA.TABLES "
                          "where TABLE_SCHEMA = SCHEMA_NAME() order by 1");
}

QString TSQLDialectMSSQL::StoredProcedureCall(const QString& Name, const QStringList& Inputs,
                                              const QStringList& Outputs) const
{
    for (const QString& part : Name.split(u'.'))
        CheckSQLIdentifier(part, QStringLiteral("Stored procedure"));
    QStringList lines{QStringLiteral("SET NOCOUNT ON;")};
    QStringList args;
    for (const QString& in : Inputs) {
        CheckSQLIdentifier(in, QStringLiteral("Parameter"));
        args.append(u'@' + in + QStringLiteral(" = ?"));
    }
    QStringList cols;
    for (int i = 0; i < Outputs.size(); ++i) {
        CheckSQLIdentifier(Outputs[i], QStringLiteral("Parameter"));
        const QString var = QStringLiteral("@__Out") + Num(i);
        lines.append(QStringLiteral("declare ") + var + QStringLiteral(" nvarchar(4000);"));
        args.append(u'@' + Outputs[i] + QStringLiteral(" = ") + var + QStringLiteral(" output"));
        cols.append(var + QStringLiteral(" as ") + Outputs[i]);
    }
    lines.append(QStringLiteral("exec ") + Name + (args.isEmpty() ? QString() : u' ' + args.join(QStringLiteral(", "))) + u';');
    if (!cols.isEmpty())
        lines.append(QStringLiteral("select ") + cols.join(QStringLiteral(", ")) + u';');
    return lines.join(u'\n');
}

QString TSQLDialectMSSQL::ColumnWidthSelect(const QString& Table, const QString& Column) const
{
    return QStringLiteral("select CHARACTER_MAXIMUM_LENGTH from INFORMATION_SCHEMA.COLUMNS where TABLE_SCHEMA = SCHEMA_NAME() "
                          "and lower(TABLE_NAME) = ")
        + NameLiteral(Table, QStringLiteral("Table")) + QStringLiteral(" and lower(COLUMN_NAME) = ")
        + NameLiteral(Column, QStringLiteral("Column"));
}

TDBErrorKind TSQLDialectMSSQL::ClassifyError(const TDBErrorReport& Error) const
{
    switch (NativeNumber(Error)) {
    // FreeTDS: connection failed, write to the server failed, unable to connect, the
    // connection is dead: nothing was sent.
    case 20002:
    case 20006:
    case 20009:
    case 20047:
        return TDBErrorKind::dekNotConnected;
    // FreeTDS: connection timed out, read from the server failed, unexpected end of the
    // data; SQL Server and the network: the pipe or socket was closed or reset, the
    // session was killed, the server is shutting down.
    case 20003:
    case 20004:
    case 20017:
    case 64:
    case 121:
    case 233:
    case 596:
    case 6005:
    case 10053:
    case 10054:
    case 10060:
        return TDBErrorKind::dekConnectionLost;
    default:
        return TSQLDialect::ClassifyError(Error);
    }
}

void TSQLDialectMSSQL::UnFormatMSSSQLDate(const QString& DateOrder)
{
    QString order = DateOrder.trimmed();
    QString sorted = order;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != QStringLiteral("dmy"))
        return;
    order.replace(u'y', QStringLiteral("YYYY."));
    order.replace(u'm', QStringLiteral("MM."));
    order.replace(u'd', QStringLiteral("DD."));
    order.remove(10, 1);
    FDatePattern = order;
    FDateTimePattern = order + QStringLiteral(" hh:nn:ss");
}

// MySQL / MariaDB ----------------------------------------------------------------------------

QString TSQLDialectMySQL::StrToSQLStr(const QString& s) const
{
    // Right only while the session keeps backslash escapes on (SetUpSession sees to it).
    QString r = s;
    r.replace(u'\\', QStringLiteral("\\\\"));
    r.replace(u'\'', QStringLiteral("''"));
    return r;
}

QString TSQLDialectMySQL::DateTimePattern(TMilliSecMode MilliSeconds) const
{
    return MilliSeconds == msWithMilliSeconds ? QStringLiteral("YYYY.MM.DD hh:nn:ss.zzz") : QStringLiteral("YYYY.MM.DD hh:nn:ss");
}

QString TSQLDialectMySQL::QDateTimeStr(TDateTime D, TMilliSecMode MilliSeconds, bool WithSeparator) const
{
    QString pattern;
    if (D < 1 && D >= 0)
        pattern = MilliSeconds == msWithMilliSeconds ? QStringLiteral("hh:nn:ss.zzz") : QStringLiteral("hh:nn:ss");
    else if (!HasTimeOfDay(D))
        pattern = DatePattern();
    else
        pattern = DateTimePattern(MilliSeconds);
    const QString body = SQLFormatDateTime(pattern, D);
    return WithSeparator ? DateQuote() + body + DateQuote() : body;
}

QString TSQLDialectMySQL::DBDateToUTC(const QString& Field) const
{
    return QStringLiteral("DATE_SUB(") + Field + QStringLiteral(",INTERVAL ") + NullTo0(Field + QStringLiteral("_TZO")) + QStringLiteral(" MINUTE)");
}

TServerTimeSQL TSQLDialectMySQL::ServerDateTime(int TZID, std::optional<int> ZoneOffset) const
{
    if (TZID == 0)
        return {QStringLiteral("NOW(3)"), QString(), false};
    if (TZID == -2)
        return {QStringLiteral("UTC_TIMESTAMP(3)"), QStringLiteral("0"), false};
    if (ZoneOffset)
        return {QStringLiteral("DATE_ADD(UTC_TIMESTAMP(3), INTERVAL ") + Num(*ZoneOffset) + QStringLiteral(" MINUTE)"),
                Num(*ZoneOffset), false};
    return {QStringLiteral("xgetdatetz(") + Num(TZID) + u')', QString(), false};
}

void TSQLDialectMySQL::SetUpSession(ISQLRunner& Runner, TIsolationLevel Level)
{
    // Text literals double their backslashes; a server that runs with
    // NO_BACKSLASH_ESCAPES would store both. The session drops that mode and keeps the
    // rest of the server's modes (strictness above all).
    const QList<QVariant> row = Runner.OpenFirstRow(QStringLiteral("SELECT @@SESSION.sql_mode"));
    if (!row.isEmpty()) {
        const QStringList modes = row.first().toString().split(u',', Qt::SkipEmptyParts);
        QStringList kept;
        for (const QString& m : modes)
            if (m.trimmed().compare(QStringLiteral("NO_BACKSLASH_ESCAPES"), Qt::CaseInsensitive) != 0)
                kept.append(m.trimmed());
        if (kept.size() != modes.size())
            Runner.Exec(QStringLiteral("SET SESSION sql_mode = '") + StrToSQLStr(kept.join(u',')) + u'\'');
    }
    const char* level = nullptr;
    switch (Level) {
    case TIsolationLevel::ReadCommitted: level = "READ COMMITTED"; break;
    case TIsolationLevel::DirtyRead: level = "READ UNCOMMITTED"; break;
    case TIsolationLevel::RepeatableRead:
    case TIsolationLevel::Snapshot: level = "REPEATABLE READ"; break;  // InnoDB's consistent snapshot
    case TIsolationLevel::Serializable: level = "SERIALIZABLE"; break;
    case TIsolationLevel::Unspecified: break;
    }
    if (level)
        Runner.Exec(QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL ") + QLatin1String(level));
}

TSQLSubType TSQLDialectMySQL::SubTypeFromVersion(const QString& Version) const
{
    // "5.7.44-log", "8.0.36", "10.11.6-MariaDB-0+deb12u1": everything from 5 on is class 5.
    const int major = LeadingNumber(Version);
    if (major < 0)
        return SQLST_UNKNOWN;
    return major >= 5 ? SQLST_MYSQL5 : SQLST_MYSQL4;
}

QString TSQLDialectMySQL::TableNamesSelect() const
{
    return QStringLiteral("select concat(TABLE_SCHEMA, '.', TABLE_NAME) from information_schema.TABLES "
                          "where TABLE_SCHEMA = database() order by 1");
}

QString TSQLDialectMySQL::ColumnWidthSelect(const QString& Table, const QString& Column) const
{
    return QStringLiteral("select CHARACTER_MAXIMUM_LENGTH from information_schema.COLUMNS where TABLE_SCHEMA = database() "
                          "and lower(TABLE_NAME) = ")
        + NameLiteral(Table, QStringLiteral("Table")) + QStringLiteral(" and lower(COLUMN_NAME) = ")
        + NameLiteral(Column, QStringLiteral("Column"));
}

TDBErrorKind TSQLDialectMySQL::ClassifyError(const TDBErrorReport& Error) const
{
    // The same numbers come through the native driver and through ODBC.
    switch (NativeNumber(Error)) {
    // Client library: cannot connect (socket, host, unknown host), the server has gone
    // away (the command could not be sent); server: the idle session was ended.
    case 2002:
    case 2003:
    case 2005:
    case 2006:
    case 4031:
        return TDBErrorKind::dekNotConnected;
    // Client library: lost the connection while waiting for the answer; server: the
    // session was killed or the server is shutting down.
    case 2013:
    case 2055:
    case 1053:
    case 1927:
        return TDBErrorKind::dekConnectionLost;
    default:
        return TSQLDialect::ClassifyError(Error);
    }
}

// SQLite ----------------------------------------------------------------------------

QString TSQLDialectSQLite::DateTimePattern(TMilliSecMode) const
{
    // Stored date-times always carry milliseconds, so that equal moments are equal texts.
    return QStringLiteral("YYYY-MM-DD hh:nn:ss.zzz");
}

TServerTimeSQL TSQLDialectSQLite::ServerDateTime(int TZID, std::optional<int> ZoneOffset) const
{
    const QString format = QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', 'now'");
    if (TZID == -2)
        return {format + u')', QStringLiteral("0"), false};
    if (TZID != 0 && ZoneOffset)
        return {format + QStringLiteral(", '") + (*ZoneOffset >= 0 ? QStringLiteral("+") : QString()) + Num(*ZoneOffset)
                    + QStringLiteral(" minutes')"),
                Num(*ZoneOffset), false};
    return {format + QStringLiteral(", 'localtime')"), QString(), false};
}

void TSQLDialectSQLite::SetUpSession(ISQLRunner& Runner, TIsolationLevel Level)
{
    if (Level == TIsolationLevel::DirtyRead)
        Runner.Exec(QStringLiteral("PRAGMA read_uncommitted = 1"));
}

QString TSQLDialectSQLite::TableNamesSelect() const
{
    return QStringLiteral("select name from sqlite_master where type in ('table', 'view') "
                          "and name not like 'sqlite^_%' escape '^' order by 1");
}

TDBErrorKind TSQLDialectSQLite::ClassifyError(const TDBErrorReport& Error) const
{
    // Extended result codes carry the primary code in their low byte.
    const int code = NativeNumber(Error);
    if (code >= 0 && (code & 0xFF) == 14)  // SQLITE_CANTOPEN: the file cannot be reached
        return TDBErrorKind::dekNotConnected;
    if (code >= 0 && (code & 0xFF) == 10)  // SQLITE_IOERR: the file went away under a statement
        return TDBErrorKind::dekConnectionLost;
    return TDBErrorKind::dekStatement;
}

// Access ----------------------------------------------------------------------------

QString TSQLDialectAccess::QBoolStr(bool B) const
{
    return B ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString TSQLDialectAccess::NullToX(const QString& Field, const QString& Value) const
{
    return QStringLiteral("IIF(ISNULL(") + Field + QStringLiteral("),") + Value + u',' + Field + u')';
}

QString TSQLDialectAccess::DBDateToUTC(const QString& Field) const
{
    return QStringLiteral("DateAdd(\"n\", -") + NullTo0(Field + QStringLiteral("_TZO")) + QStringLiteral(", ") + Field + u')';
}

QString TSQLDialectAccess::TopClause(int N) const
{
    return QStringLiteral("top ") + Num(N) + u' ';
}

TServerTimeSQL TSQLDialectAccess::ServerDateTime(int, std::optional<int>) const
{
    return {QDateTimeStr(Now(), msNoMilliSeconds, true), QString(), false};
}

// Factory ----------------------------------------------------------------------------

std::shared_ptr<TSQLDialect> CreateSQLDialect(TSQLType Kind)
{
    switch (Kind) {
    case SQL_MSSQL: return std::make_shared<TSQLDialectMSSQL>();
    case SQL_ACCESS: return std::make_shared<TSQLDialectAccess>();
    case SQL_MYSQL: return std::make_shared<TSQLDialectMySQL>();
    case SQL_SQLITE: return std::make_shared<TSQLDialectSQLite>();
    }
    return std::make_shared<TSQLDialectMSSQL>();
}
