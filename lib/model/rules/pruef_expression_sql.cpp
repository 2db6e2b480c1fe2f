#include "pruef_expression_sql.h"

#include "caches/tab_change_ctrl.h"
#include "conversions.h"
#include "query_x.h"
#include "tools.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

QString Bracketed(const QString& Text, int Prec, int Needed)
{
    return Prec < Needed ? u'(' + Text + u')' : Text;
}

QString WordOf(TBoolOperator Op)
{
    switch (Op) {
    case OP_AND:
        return QStringLiteral("AND");
    case OP_OR:
        return QStringLiteral("OR");
    case OP_XOR:
        return QStringLiteral("XOR");
    case OP_UNKNOWN:
        break;
    }
    return QString();
}

const QString TrueCondition = QStringLiteral("(1=1)");

}  // namespace

QString TCustomPruefExpression::ExprToSQL(const TQueryX& Query, const IPruefObject* _referenz, bool _first) const
{
    return TPruefExpressionSQL(Query, _referenz).Chain(this, _first);
}

QString TPruefExpressionSQL::Chain(const TCustomPruefExpression* First, bool _first) const
{
    if (_first) {
        const TOptTerm t = Fold(First, std::nullopt, false);
        return u" where "_qs + (t ? t->Text : TrueCondition);
    }
    // Appended to a condition of the caller: the chain as one bracketed term.
    const TOptTerm t = Fold(First, std::nullopt, true);
    return u' ' + WordOf(First->FOperator) + u' ' + (t ? Bracketed(t->Text, t->Prec, 3) : TrueCondition);
}

TPruefExpressionSQL::TOptTerm TPruefExpressionSQL::Fold(const TCustomPruefExpression* First, TOptTerm Start,
                                                        bool FirstAsAnd) const
{
    TOptTerm acc = std::move(Start);
    for (const TCustomPruefExpression* node = First; node; node = node->GetNextExpr()) {
        const TBoolOperator op = node == First && FirstAsAnd ? OP_AND : node->FOperator;
        if (op == OP_UNKNOWN)
            continue;
        acc = Combine(acc, op, NodeTerm(*node));
    }
    return acc;
}

TPruefExpressionSQL::TOptTerm TPruefExpressionSQL::Combine(const TOptTerm& Acc, TBoolOperator Op, const TTerm& Node)
{
    const QString node = Bracketed(Node.Text, Node.Prec, 3);
    if (!Acc) {
        switch (Op) {
        case OP_AND:
            return Node;
        case OP_XOR:
            return TTerm{u"not "_qs + u'(' + Node.Text + u')', 3};
        default:
            return std::nullopt;  // true OR x, and an unknown operator: still true
        }
    }
    switch (Op) {
    case OP_AND:
        return TTerm{Bracketed(Acc->Text, Acc->Prec, 2) + u" AND "_qs + node, 2};
    case OP_OR:
        return TTerm{Acc->Text + u" OR "_qs + node, 1};
    case OP_XOR: {
        const QString acc = Bracketed(Acc->Text, Acc->Prec, 3);
        return TTerm{u'(' + acc + u" AND not "_qs + node + u" OR not "_qs + acc + u" AND "_qs + node + u')', 3};
    }
    case OP_UNKNOWN:
        break;
    }
    return Acc;
}

TPruefExpressionSQL::TTerm TPruefExpressionSQL::NodeTerm(const TCustomPruefExpression& Node) const
{
    const QString comparison = Comparison(Node);
    if (!Node.VParallelExpr)
        return TTerm{(Node.FNot ? u"not ("_qs : u"("_qs) + comparison + u')', 3};
    const TTerm own{Node.FNot ? u"not ("_qs + comparison + u')' : comparison, 3};
    const TOptTerm group = Fold(Node.VParallelExpr.get(), own, false);
    return TTerm{u'(' + (group ? group->Text : TrueCondition) + u')', 3};
}

QString TPruefExpressionSQL::Comparison(const TCustomPruefExpression& Node) const
{
    TSingleExpression d = Node.GetExpressionData();
    // What the sample says of the field, judged before the hook adapts the name: whether it
    // is numeric, and the value an object in memory holds where the column is null (0, the
    // empty text, the empty date).
    bool numeric = false;
    std::optional<TExprValue> fieldDefault;
    const TValueRef& field = Node.FFieldRef;
    const bool plainField = !field.Functions || (d.dbFieldSubStr && !field.Functions->NextFunction()
                                                  && dynamic_cast<const TSubStrFunction*>(field.Functions.get()));
    TExprValue sample;
    if (FReferenz && plainField && field.Path.isEmpty() && FReferenz->GetPropValue(field.Inner, sample)) {
        numeric = !d.dbFieldSubStr && sample.IsNumber();
        fieldDefault = DefaultOf(sample);
        if (field.Functions)
            fieldDefault = field.Functions->Execute(nullptr, *fieldDefault);
    }
    Node.PrepareSQLData(d);

    QString value = d.dbValue;
    value.remove(u'\'');
    const QString column = Column(d.dbSQLField);
    QString fieldSQL;
    bool nullReplaced = false;
    if (d.dbFieldSubStr) {
        fieldSQL = u"SUBSTRING("_qs + column + u',' + QString::number(d.dbFieldSubStrIdx) + u','
                   + QString::number(d.dbFieldSubStrCount) + u')';
    } else if (!d.dbValue.isEmpty() && d.dbValue != u"0"_qs) {
        fieldSQL = column;
    } else {
        fieldSQL = FQuery.NullToX(column, ValueLiteral(value, numeric));
        nullReplaced = true;
    }

    // The operator and the value; ValueIsColumn when it depends on the row.
    QString rest = u' ' + d.dbOperator + u' ';
    bool valueIsColumn = false;
    TExprValue compareValue = numeric ? TExprValue::FromFloat(0) : TExprValue::FromText(value);
    if (d.dbOperator == u"IN"_qs) {
        QStringList items;
        for (const QString& item : Node.FInListItems) {
            const bool itemColumn = HasProperty(item);
            valueIsColumn = valueIsColumn || itemColumn;
            items << (itemColumn ? PropertyColumn(item) : ValueLiteral(item, numeric));
        }
        rest += u'(' + items.join(u',') + u')';
        compareValue = TExprValue::FromText(Node.FInListText);
    } else if (d.dbValue.startsWith(u"SUBSTRING("_qs)) {
        int pos = 11;
        QString inner, start, count;
        IniParseString(d.dbValue, pos, u',', inner);
        IniParseString(d.dbValue, pos, u',', start);
        IniParseString(d.dbValue, pos, u')', count);
        valueIsColumn = HasProperty(inner);
        rest += u"SUBSTRING("_qs + (valueIsColumn ? PropertyColumn(inner) : Literal(inner)) + u','
                + QString::number(atoi(start)) + u',' + QString::number(atoi(count)) + u')';
        if (!valueIsColumn)
            compareValue = TExprValue::FromText(inner.mid(std::max(0, atoi(start) - 1), std::max(0, atoi(count))));
    } else if (HasProperty(d.dbValue)) {
        valueIsColumn = true;
        rest += PropertyColumn(d.dbValue);
    } else if (d.dbOperator.compare(u"LIKE"_qs, Qt::CaseInsensitive) == 0) {
        rest += Literal(FileMaskToLike(value)) + u" ESCAPE '!'"_qs;
    } else {
        rest += ValueLiteral(value, numeric);
        double number = 0;
        if (numeric && TryStrToRk(value.trimmed(), number))
            compareValue = TExprValue::FromFloat(number);
    }

    const QString comparison = fieldSQL + rest;
    if (!fieldDefault || nullReplaced)
        return comparison;
    // A null column reads as the default in memory: the comparison is made two-valued with
    // the default's outcome, so that NOT and XOR treat such a row as the evaluation does.
    if (valueIsColumn)
        return u'(' + comparison + u" AND "_qs + column + u" IS NOT NULL OR "_qs + column + u" IS NULL AND "_qs
               + DefaultLiteral(*fieldDefault) + rest + u')';
    bool defaultMatches = false;
    if (Node.FOpKind == TCustomPruefExpression::coIN) {
        for (const QString& item : Node.FInListItems) {
            double number = 0;
            const TExprValue itemValue = !fieldDefault->IsNumber() ? TExprValue::FromText(item)
                                         : TExprValue::FromFloat(TryStrToRk(item, number) ? number : 0);
            defaultMatches = defaultMatches
                             || Node.CompareVariants(nullptr, itemValue, *fieldDefault, TCustomPruefExpression::coEQ);
        }
    } else {
        defaultMatches = Node.CompareVariants(nullptr, compareValue, *fieldDefault, Node.FOpKind);
    }
    return u'(' + comparison + (defaultMatches ? u" OR "_qs + column + u" IS NULL)"_qs
                                               : u" AND "_qs + column + u" IS NOT NULL)"_qs);
}

TExprValue TPruefExpressionSQL::DefaultOf(const TExprValue& Sample)
{
    if (Sample.IsNumber())
        return TExprValue::FromInt(0);
    if (Sample.Kind == TExprValue::ekDate)
        return TExprValue::FromDate(0);
    return TExprValue::FromText(QString());
}

QString TPruefExpressionSQL::DefaultLiteral(const TExprValue& Value) const
{
    if (Value.IsNumber() || Value.Kind == TExprValue::ekDate)
        return QString::number(Value.AsFloat(), 'g', QLocale::FloatingPointShortest);
    return Literal(Value.AsText());
}

QString TPruefExpressionSQL::PropertyColumn(const QString& Name) const
{
    TExprValue sample;
    const QString column = Column(Name);
    if (FReferenz && FReferenz->GetPropValue(Name, sample) && column == Name)
        return FQuery.NullToX(column, DefaultLiteral(DefaultOf(sample)));
    return column;
}

QString TPruefExpressionSQL::Column(const QString& Name) const
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z0-9_]+(\\.[A-Za-z0-9_]+)*$"));
    return identifier.match(Name).hasMatch() ? Name : Literal(Name);
}

QString TPruefExpressionSQL::Literal(const QString& Text) const
{
    return Quoted(FQuery, Text);
}

QString TPruefExpressionSQL::ValueLiteral(const QString& Text, bool Numeric) const
{
    if (!Numeric)
        return Literal(Text);
    // As the evaluation reads it: a text that is no number counts as 0.
    double number = 0;
    if (!TryStrToRk(Text.trimmed(), number))
        number = 0;
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

bool TPruefExpressionSQL::HasProperty(const QString& Name) const
{
    return FReferenz && !Name.isEmpty() && FReferenz->HasProperty(Name);
}

QString TPruefExpressionSQL::FileMaskToLike(const QString& Mask)
{
    QString result;
    result.reserve(Mask.size());
    for (const QChar c : Mask) {
        if (c == u'*')
            result += u'%';
        else if (c == u'?')
            result += u'_';
        else if (c == u'%' || c == u'_' || c == u'!')
            result += u'!' + QString(c);
        else
            result += c;
    }
    return result;
}
