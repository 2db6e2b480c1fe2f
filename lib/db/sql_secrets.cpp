#include "sql_secrets.h"

#include "error_log.h"
#include "sql_scan.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// A table whose rows are named by the values of some columns and hold their content in
// others: whether a value is a secret depends on the row's names.
struct TKeyValueTable {
    QString Table;
    QStringList NamingColumns;
    QStringList ValueColumns;
};

const QList<TKeyValueTable>& KeyValueTables()
{
    static const QList<TKeyValueTable> tables{
        {QStringLiteral("Parameter"),
         {QStringLiteral("Klasse"), QStringLiteral("Abschnitt"), QStringLiteral("Schluessel")},
         {QStringLiteral("Wert")}},
        {QStringLiteral("histzeile"), {QStringLiteral("hz_feld")}, {QStringLiteral("hz_altwert"), QStringLiteral("hz_neuwert")}},
    };
    return tables;
}

const TKeyValueTable* FindKeyValueTable(const QString& Table)
{
    for (const TKeyValueTable& t : KeyValueTables())
        if (t.Table.compare(Table, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

bool AnySecret(const QStringList& Texts)
{
    for (const QString& t : Texts)
        if (IsSecretName(t))
            return true;
    return false;
}

bool IsSignificant(const TSQLToken& t)
{
    return t.Kind != TSQLToken::tkSpace && t.Kind != TSQLToken::tkComment;
}

bool IsName(const TSQLToken& t)
{
    return t.Kind == TSQLToken::tkWord || t.Kind == TSQLToken::tkQuotedName;
}

// Masks the literals of SQL text, statement by statement.
class TSQLMasker {
public:
    TSQLMasker(const QString& SQL, bool BackslashEscapes) : FSQL(SQL)
    {
        const QList<TSQLToken> all = ScanSQL(SQL, BackslashEscapes);
        for (const TSQLToken& t : all)
            if (IsSignificant(t))
                FTokens.append(t);
        FAll = all;
    }

    QString Result()
    {
        // Statements end at ";" and where the next one begins.
        int begin = 0;
        for (int i = 0; i < FTokens.size(); ++i) {
            if (Symbol(i, u';')) {
                Statement(begin, i);
                begin = i + 1;
            } else if (i > begin && (Word(i, u"insert") || Word(i, u"update") || Word(i, u"delete"))) {
                Statement(begin, i);
                begin = i;
            }
        }
        Statement(begin, static_cast<int>(FTokens.size()));
        // Literals and comments that are no value of a secret column may still hold
        // "key=value" texts (connection strings): those MaskSecrets knows.
        QString out;
        out.reserve(FSQL.size());
        for (const TSQLToken& t : std::as_const(FAll)) {
            if (t.Kind == TSQLToken::tkString) {
                const QString value = StringTokenValue(FSQL, t);
                if (value.isEmpty()) {
                    out += t.Text(FSQL);
                } else if (FMasked.contains(t.Start)) {
                    out += u'\'' + SecretMask() + u'\'';
                } else {
                    QString masked = MaskSecrets(value);
                    if (masked == value)
                        out += t.Text(FSQL);
                    else
                        out += u'\'' + masked.replace(u'\'', QStringLiteral("''")) + u'\'';
                }
            } else if (t.Kind == TSQLToken::tkComment) {
                out += MaskSecrets(t.Text(FSQL).toString());
            } else {
                out += t.Text(FSQL);
            }
        }
        return out;
    }

private:
    bool Word(int i, QStringView W) const { return i >= 0 && i < FTokens.size() && FTokens[i].IsWord(FSQL, W); }
    bool Symbol(int i, QChar C) const { return i >= 0 && i < FTokens.size() && FTokens[i].IsSymbol(FSQL, C); }

    // The last name of a dotted name that starts at i; i moves behind it.
    QString DottedName(int& i, int End) const
    {
        QString name;
        while (i < End && IsName(FTokens[i])) {
            name = NameTokenValue(FSQL, FTokens[i]);
            ++i;
            if (!Symbol(i, u'.'))
                break;
            ++i;
        }
        return name;
    }

    QString StatementTable(int Begin, int End) const
    {
        for (int i = Begin; i < End; ++i) {
            if (Word(i, u"update") || Word(i, u"from") || Word(i, u"into")) {
                int j = i + 1;
                const QString name = DottedName(j, End);
                if (!name.isEmpty())
                    return name;
            }
        }
        return QString();
    }

    // Length of a comparison or assignment operator at i, 0 when there is none.
    int OperatorLength(int i) const
    {
        if (Word(i, u"like") || Word(i, u"in"))
            return 1;
        if (Symbol(i, u'='))
            return 1;
        if ((Symbol(i, u'<') || Symbol(i, u'>') || Symbol(i, u'!') || Symbol(i, u':')) && Symbol(i + 1, u'='))
            return 2;
        if (Symbol(i, u'<') && Symbol(i + 1, u'>'))
            return 2;
        return 0;
    }

    // Index behind the value expression that starts at i.
    int ExpressionEnd(int i, int End) const
    {
        static const QStringList stops{QStringLiteral("and"),    QStringLiteral("or"),     QStringLiteral("where"),
                                       QStringLiteral("set"),    QStringLiteral("from"),   QStringLiteral("order"),
                                       QStringLiteral("group"),  QStringLiteral("having"), QStringLiteral("limit"),
                                       QStringLiteral("values"), QStringLiteral("then"),   QStringLiteral("when"),
                                       QStringLiteral("else"),   QStringLiteral("end"),    QStringLiteral("union"),
                                       QStringLiteral("select"), QStringLiteral("is")};
        int depth = 0;
        for (; i < End; ++i) {
            const TSQLToken& t = FTokens[i];
            if (Symbol(i, u'(')) {
                ++depth;
            } else if (Symbol(i, u')')) {
                if (depth == 0)
                    return i;
                --depth;
            } else if (depth == 0 && (Symbol(i, u',') || Symbol(i, u';'))) {
                return i;
            } else if (depth == 0 && t.Kind == TSQLToken::tkWord && stops.contains(t.Text(FSQL).toString().toLower())) {
                return i;
            }
        }
        return End;
    }

    bool StringsNameSecret(int Begin, int End) const
    {
        for (int i = Begin; i < End; ++i)
            if (FTokens[i].Kind == TSQLToken::tkString && IsSecretName(StringTokenValue(FSQL, FTokens[i])))
                return true;
        return false;
    }

    void MaskStrings(int Begin, int End)
    {
        for (int i = Begin; i < End; ++i)
            if (FTokens[i].Kind == TSQLToken::tkString)
                FMasked.insert(FTokens[i].Start);
    }

    bool SecretValueColumn(const TKeyValueTable* KV, bool RowSecret, const QString& Column) const
    {
        if (IsSecretName(Column))
            return true;
        return KV && RowSecret && KV->ValueColumns.contains(Column, Qt::CaseInsensitive);
    }

    void Statement(int Begin, int End)
    {
        if (Begin >= End)
            return;
        const TKeyValueTable* kv = FindKeyValueTable(StatementTable(Begin, End));
        const bool rowSecret = kv && StringsNameSecret(Begin, End);
        if (Word(Begin, u"insert"))
            Insert(Begin, End, kv);
        for (int i = Begin; i + 2 < End; ++i)
            if (Word(i, u"identified") && Word(i + 1, u"by"))
                MaskStrings(i + 2, i + 3);
        for (int i = Begin; i + 1 < End; ++i) {
            if (!IsName(FTokens[i]))
                continue;
            const int op = OperatorLength(i + 1);
            if (op == 0)
                continue;
            const int from = i + 1 + op;
            const int to = ExpressionEnd(from, End);
            if (SecretValueColumn(kv, rowSecret, NameTokenValue(FSQL, FTokens[i])))
                MaskStrings(from, to);
        }
    }

    // INSERT INTO table (columns) VALUES (values), (values) ...
    void Insert(int Begin, int End, const TKeyValueTable* KV)
    {
        int i = Begin + 1;
        if (Word(i, u"into"))
            ++i;
        DottedName(i, End);
        if (!Symbol(i, u'('))
            return;
        QStringList columns;
        for (++i; i < End && !Symbol(i, u')'); ++i)
            if (IsName(FTokens[i]))
                columns.append(NameTokenValue(FSQL, FTokens[i]));
        ++i;
        if (!Word(i, u"values"))
            return;
        ++i;
        while (Symbol(i, u'(')) {
            QList<QPair<int, int>> values;
            int from = i + 1;
            while (from < End) {
                const int to = ExpressionEnd(from, End);
                values.append({from, to});
                from = to + 1;
                if (!Symbol(to, u','))
                    break;
            }
            bool groupSecret = false;
            for (int v = 0; v < values.size() && v < columns.size(); ++v)
                if (KV && KV->NamingColumns.contains(columns[v], Qt::CaseInsensitive))
                    groupSecret = groupSecret || StringsNameSecret(values[v].first, values[v].second);
            for (int v = 0; v < values.size() && v < columns.size(); ++v)
                if (SecretValueColumn(KV, groupSecret, columns[v]))
                    MaskStrings(values[v].first, values[v].second);
            i = from;  // behind the closing bracket
            if (!Symbol(i, u','))
                break;
            ++i;
        }
    }

    const QString& FSQL;
    QList<TSQLToken> FAll;
    QList<TSQLToken> FTokens;
    QSet<int> FMasked;  // start positions of the literals to hide
};

}  // namespace

QString SecretMask()
{
    return QStringLiteral("***");
}

bool IsSecretName(const QString& Name)
{
    static const QRegularExpression secret(
        QStringLiteral("password|passwort|passwd|pwd|kennwort|token|secret|crypt|(?:^|[^a-z0-9])wep(?:[^a-z0-9]|$)"),
        QRegularExpression::CaseInsensitiveOption);
    return Name.contains(secret);
}

bool IsNamingColumn(const QString& Table, const QString& Column)
{
    const TKeyValueTable* kv = FindKeyValueTable(Table);
    return kv && kv->NamingColumns.contains(Column, Qt::CaseInsensitive);
}

bool IsSecretColumn(const QString& Table, const QString& Column, const QStringList& RowTexts)
{
    if (IsSecretName(Column))
        return true;
    const TKeyValueTable* kv = FindKeyValueTable(Table);
    return kv && kv->ValueColumns.contains(Column, Qt::CaseInsensitive) && AnySecret(RowTexts);
}

QString MaskSQLSecrets(const QString& SQL, bool BackslashEscapes)
{
    if (SQL.isEmpty())
        return SQL;
    return TSQLMasker(SQL, BackslashEscapes).Result();
}

void MaskSecretFields(const QStringList& Names, QStringList& Values)
{
    const int n = static_cast<int>(std::min(Names.size(), Values.size()));
    QList<bool> mask(n, false);
    for (int i = 0; i < n; ++i)
        mask[i] = IsSecretName(Names[i]);
    for (const TKeyValueTable& kv : KeyValueTables()) {
        bool rowSecret = false;
        for (int i = 0; i < n; ++i)
            if (kv.NamingColumns.contains(Names[i], Qt::CaseInsensitive) && IsSecretName(Values[i]))
                rowSecret = true;
        if (!rowSecret)
            continue;
        for (int i = 0; i < n; ++i)
            if (kv.ValueColumns.contains(Names[i], Qt::CaseInsensitive))
                mask[i] = true;
    }
    for (int i = 0; i < n; ++i)
        if (mask[i] && !Values[i].isEmpty())
            Values[i] = SecretMask();
}
