#ifndef DB_SQL_BATCH_H
#define DB_SQL_BATCH_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// A batch: statements that are written together or not at all. A statement may capture
// the identity of the row it inserts under a name such as "@BEHAELTER_id", and later
// statements refer to that row by the name. How the batch reaches the server (one
// T-SQL text, or statement by statement inside one transaction) is the dialect's.
class TSQLBatch {
public:
    struct TStatement {
        enum TKind {
            skStatement,    // a statement; Capture names the variable that gets its identity
            skSetVariable,  // the variable Capture gets the integer Value
            skRaw,          // server-side text that is no statement of its own (declarations)
        };
        TKind Kind = skStatement;
        QString SQL;
        QString Capture;
        bool DeclaresCapture = false;  // first use of Capture in this batch
        std::int64_t Value = 0;
    };

    // A statement, optionally capturing the identity of the row it inserts.
    void AddStatement(const QString& SQL, const QString& Capture = QString());
    // Sets an integer variable (declared at its first use).
    void SetVariable(const QString& Name, std::int64_t Value);
    // Server-side text put in front of everything collected so far, or behind it.
    void InsertRawAtTop(const QString& Text);
    void AddRaw(const QString& Text);

    // Whether the variable was declared (captured or set) in this batch; names compare
    // case-insensitively, as SQL variables do.
    bool IsDeclared(const QString& Name) const;
    void ClearDeclarations();

    bool IsEmpty() const { return FStatements.isEmpty(); }
    int Count() const { return FStatements.size(); }
    const QList<TStatement>& Statements() const { return FStatements; }
    void Clear();

private:
    bool Declare(const QString& Name);  // true when Name was new

    QList<TStatement> FStatements;
    QStringList FDeclared;
};

// Replaces each reference to a known variable ("@" + name, outside string literals,
// quoted names and comments) by its value. BackslashEscapes: a backslash inside a
// literal escapes the next character (MySQL). Raises EDatabaseError for a reference to
// a variable that has no value.
using TSQLVariables = QHash<QString, std::int64_t>;  // keys in lower case, with the "@"
QString SubstituteSQLVariables(const QString& SQL, const TSQLVariables& Values, bool BackslashEscapes);

#endif
