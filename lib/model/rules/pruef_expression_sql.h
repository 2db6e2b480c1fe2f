#ifndef MODEL_RULES_PRUEF_EXPRESSION_SQL_H
#define MODEL_RULES_PRUEF_EXPRESSION_SQL_H

#include "pruef_expression.h"
#include "value_functions.h"

#include <QString>

#include <optional>

class TQueryX;

// Writes a parsed rule condition as the condition of an SQL select, so that a selection
// in the database finds the rows whose objects the evaluation in memory accepts:
// - the nodes are combined strictly from left to right, as the evaluation does (brackets
//   where SQL precedence would differ; XOR spelt out with AND, OR and NOT);
// - a negated node negates its own comparison only; its parallel group continues from
//   the negated comparison;
// - a node with an unknown boolean operator leaves the result before it unchanged;
// - values are quoted literals (StrToSQLStr) without their single quotes; a value that
//   names a property of the sample object is a column; against a numeric property a
//   number is written as a number (a text that is no number as 0); IN lists are split as the evaluation splits them;
//   LIKE masks are turned from file-name masks into SQL patterns;
// - with a sample object, a null column counts as the value an object in memory holds
//   there (0, the empty text): each comparison on a property is made two-valued;
// - a field is written as a column only when it is an identifier (names joined by "."),
//   so no text of a condition can change the structure of the statement.
// SUBSTRING is written as it stands; the null replacement comes from the query's kind.
class TPruefExpressionSQL {
public:
    TPruefExpressionSQL(const TQueryX& Query, const IPruefObject* Referenz) : FQuery(Query), FReferenz(Referenz) {}

    // The chain from First: " where " and the condition, or (not _first) a blank, the
    // first node's boolean operator word, a blank and the bracketed condition.
    QString Chain(const TCustomPruefExpression* First, bool _first) const;

    // A file-name mask as an SQL LIKE pattern with "!" as escape character.
    static QString FileMaskToLike(const QString& Mask);

private:
    struct TTerm {
        QString Text;
        int Prec;  // 3 bracketed or a single comparison, 2 AND chain, 1 OR chain
    };
    // No term stands for "true" (the start of every chain).
    using TOptTerm = std::optional<TTerm>;

    TOptTerm Fold(const TCustomPruefExpression* First, TOptTerm Start, bool FirstAsAnd) const;
    static TOptTerm Combine(const TOptTerm& Acc, TBoolOperator Op, const TTerm& Node);
    TTerm NodeTerm(const TCustomPruefExpression& Node) const;
    QString Comparison(const TCustomPruefExpression& Node) const;
    QString Column(const QString& Name) const;
    QString Literal(const QString& Text) const;
    // A literal compared with a property: against a numeric property a number (0 for a
    // text that is no number, as the evaluation counts it), else a quoted literal.
    QString ValueLiteral(const QString& Text, bool Numeric) const;
    bool HasProperty(const QString& Name) const;
    // A property used as a value: its column, a null read as the value in memory (0, '').
    QString PropertyColumn(const QString& Name) const;
    // The value an object in memory holds where its column is null.
    static TExprValue DefaultOf(const TExprValue& Sample);
    QString DefaultLiteral(const TExprValue& Value) const;

    const TQueryX& FQuery;
    const IPruefObject* FReferenz;
};

#endif
