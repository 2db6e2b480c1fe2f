#ifndef MODEL_RULES_PRUEF_EXPRESSION_H
#define MODEL_RULES_PRUEF_EXPRESSION_H

#include "date_time.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TQueryX;
class TValueFunction;

// One value as a rule reads it from an object: no value, an integer, a Boolean, a
// floating-point number, a date-time or a text. Numbers are integers, Booleans and
// floating-point numbers; a date is no number.
struct TExprValue {
    enum TKind : std::uint8_t { ekEmpty, ekInt, ekBool, ekFloat, ekDate, ekText };

    TKind Kind = ekEmpty;
    std::int64_t Int = 0;  // ekInt, ekBool (0 or 1)
    double Num = 0;        // ekFloat, ekDate
    QString Text;          // ekText

    static TExprValue FromInt(std::int64_t v) { TExprValue r; r.Kind = ekInt; r.Int = v; return r; }
    static TExprValue FromBool(bool v) { TExprValue r; r.Kind = ekBool; r.Int = v ? 1 : 0; return r; }
    static TExprValue FromFloat(double v) { TExprValue r; r.Kind = ekFloat; r.Num = v; return r; }
    static TExprValue FromDate(TDateTime v) { TExprValue r; r.Kind = ekDate; r.Num = v; return r; }
    static TExprValue FromText(const QString& v) { TExprValue r; r.Kind = ekText; r.Text = v; return r; }

    bool IsEmpty() const { return Kind == ekEmpty; }
    bool IsText() const { return Kind == ekText; }
    bool IsNumber() const { return Kind == ekInt || Kind == ekBool || Kind == ekFloat; }
    bool IsFloatOrDate() const { return Kind == ekFloat || Kind == ekDate; }
    // The value as text: numbers with "." as decimal separator whatever the user's locale,
    // a date-time in the form YYYY-MM-DD (with hh:nn:ss when it has a time of day).
    QString AsText() const;
    // The value as a number; a text is read with "." or "," as decimal separator
    // (independent of the locale). Throws EConvertError for a text that is no number.
    double AsFloat() const;
};

// What a rule sees of an object: properties found by name without regard to case, the
// object behind a property of class type, and the items when the object is a list.
// Cylinders, accessories, bundles and the objects of the rule editors implement it.
class IPruefObject {
public:
    virtual ~IPruefObject() = default;
    // The value of the plain property Name; false (Value untouched) when there is none.
    virtual bool GetPropValue(const QString& Name, TExprValue& Value) const = 0;
    // The object of the class-typed property Name; none when there is no such property.
    virtual const IPruefObject* GetChildObject(const QString& /*Name*/) const { return nullptr; }
    // Whether the object is a list, and its items in order.
    virtual bool IsList() const { return false; }
    virtual int ItemCount() const { return 0; }
    virtual const IPruefObject* Item(int /*Index*/) const { return nullptr; }
    // Whether Name is a plain or class-typed property.
    virtual bool HasProperty(const QString& Name) const;
};

// A simple object of named values, children and items (rule editors, tests).
class TPruefPropertyBag : public IPruefObject {
public:
    void SetValue(const QString& Name, const TExprValue& Value) { FValues.insert(Name.toUpper(), Value); }
    void SetChild(const QString& Name, const IPruefObject* Child) { FChildren.insert(Name.toUpper(), Child); }
    // Makes the object a list (also an empty one).
    void SetItems(const QList<const IPruefObject*>& Items) { FItems = Items; FIsList = true; }

    bool GetPropValue(const QString& Name, TExprValue& Value) const override;
    const IPruefObject* GetChildObject(const QString& Name) const override;
    bool IsList() const override { return FIsList; }
    int ItemCount() const override { return FItems.size(); }
    const IPruefObject* Item(int Index) const override { return FItems.value(Index); }

private:
    QHash<QString, TExprValue> FValues;
    QHash<QString, const IPruefObject*> FChildren;
    QList<const IPruefObject*> FItems;
    bool FIsList = false;
};

// How a node's result joins the result before it (in this order).
enum TBoolOperator { OP_UNKNOWN, OP_AND, OP_OR, OP_XOR };

// The parts of one node as texts, for editors and for SQL.
struct TSingleExpression {
    QString dbField;
    bool dbFieldSubStr = false;
    std::int32_t dbFieldSubStrIdx = 0;
    std::int32_t dbFieldSubStrCount = 0;
    QString dbSQLField;
    QString dbValue;
    QString dbOperator;
    QString dbBoolOperator;
    bool dbInvert = false;

    void Init() { *this = TSingleExpression(); }
};

// The caller's test whether a text names a known field.
using TCheckFieldFunc = std::function<bool(const QString& _Field)>;

// The compare operators in the parser's search order.
extern const QStringList CompareOperators;
bool IsValidCompareOp(const QString& Op);

// A field or value text of a node, split once when the node is parsed: its value
// functions (applied innermost first) and the innermost text with its property path.
struct TValueRef {
    TValueRef();
    ~TValueRef();
    TValueRef(TValueRef&&) noexcept;
    TValueRef& operator=(TValueRef&&) noexcept;

    void Parse(const QString& Text, const class TCustomPruefExpression* Owner);
    // A text without value functions (a list item).
    void ParsePlain(const QString& Text);

    std::unique_ptr<TValueFunction> Functions;
    QString Inner;        // the innermost argument text
    QStringList Path;     // the names before the last "." of Inner
    QString Name;         // the rest of Inner after its last "."
};

// A rule condition stored as text, parsed once into a chain of single expressions and
// evaluated against any object that exposes its data as named properties. The text is
// upper-cased as a whole; the nodes are combined strictly from left to right, without
// precedence; a node may carry a parallel group (the text after a bracketed comparison)
// that continues from the node's own result. Derived classes replace the factory of new
// nodes, the evaluation of a node, the field check and the SQL hook.
class TCustomPruefExpression {
public:
    TCustomPruefExpression();
    virtual ~TCustomPruefExpression();
    TCustomPruefExpression(const TCustomPruefExpression&) = delete;
    TCustomPruefExpression& operator=(const TCustomPruefExpression&) = delete;

    // Replaces the content of this node by the parsed text; tag and callback stay.
    void ParseString(const QString& _expression);
    // The value of the chain on the object, starting from _start (callers pass true).
    bool CheckExpression(const IPruefObject* _referenz, bool _start) const;
    // Adds one line per fault of the whole tree; true when there was none.
    bool VerifyExpression(QStringList& _list) const;
    TSingleExpression GetExpressionData() const;
    bool IsEmpty() const { return FFeld.isEmpty() && FCompareOp.isEmpty(); }
    // Adds the names that follow _Prefix and a "." in the tree (first occurrence per part).
    void CheckExpressionForFields(const QString& _Prefix, QStringList& _fields) const;
    // Sets the callback on this node, its parallel group and every following node.
    void SetOnCheckField(const TCheckFieldFunc& Value);
    std::int32_t Tag() const { return FTag; }
    void SetTag(std::int32_t Value) { FTag = Value; }

    const QString& Feld() const { return FFeld; }
    const QString& Wert() const { return FWert; }
    const QString& CompareOp() const { return FCompareOp; }
    TBoolOperator BoolOperator() const { return FOperator; }
    bool Negated() const { return FNot; }
    const TCustomPruefExpression* ParallelExpr() const { return VParallelExpr.get(); }

    // The value that a field or value text stands for on an object: a property (also
    // along a path of class-typed properties), "NOW", or else the text itself; passed
    // through the function chain when there is one.
    virtual TExprValue GetFieldValue(const IPruefObject* _referenz, const TValueRef& Ref) const;
    // Whether a text is a known field: the callback's answer, false without one.
    virtual bool CheckField(const QString& _Field) const;
    // The current local date and time that "NOW" stands for.
    virtual TDateTime GetNow() const;

    // The condition of the chain as SQL (beginning " where" when _first): values as quoted
    // literals, a value that names a property of _referenz (a sample of the kind of object
    // the rows stand for) as a column. Combines and negates exactly as the evaluation does.
    virtual QString ExprToSQL(const TQueryX& Query, const IPruefObject* _referenz, bool _first) const;

protected:
    enum TCompareOpKind : std::uint8_t { coNE, coLE, coGE, coLT, coGT, coEQ, coIN, coLIKE, coInvalid };

    // Evaluates this node with its parallel group and combines it with the previous result.
    virtual bool Evaluate(const IPruefObject* _referenz, bool PrevResult) const;
    virtual TCustomPruefExpression* GetNextExpr() const { return FNextExpr.get(); }
    virtual std::unique_ptr<TCustomPruefExpression> NewExpression() const = 0;
    // Called once per node before it is written as SQL.
    virtual void PrepareSQLData(TSingleExpression& /*Data*/) const {}

    // The node's own comparison, negated when FNot is set.
    bool CompareValue(const IPruefObject* _referenz, const TExprValue& FieldValue) const;
    bool CompareVariants(const IPruefObject* _referenz, const TExprValue& CompareValue, TExprValue FieldValue,
                         TCompareOpKind Op) const;
    bool CheckInList(const IPruefObject* _referenz, const TExprValue& FieldValue, const TExprValue& ListValue) const;
    bool CombineResult(bool PrevResult, bool NodeResult) const;
    bool IsKnownValue(const QString& Text) const;

private:
    friend class TPruefExpressionSQL;

    void ParseSingle(const QString& Single);
    void VerifySingle(QStringList& _list, bool& Ok) const;
    static bool NumericCompare(double Field, double Value, TCompareOpKind Op);
    static bool PlainCompare(const TExprValue& Field, const TExprValue& Value, TCompareOpKind Op);
    // Items of an IN list text, as CheckInList splits it.
    static QStringList SplitInList(const QString& Text);

    QString FFeld;
    QString FWert;
    QString FCompareOp = QStringLiteral("=");
    TCompareOpKind FOpKind = coEQ;
    TBoolOperator FOperator = OP_AND;
    bool FNot = false;
    std::int32_t FTag = 0;
    TCheckFieldFunc FOnCheckField;
    std::unique_ptr<TCustomPruefExpression> FNextExpr;
    std::unique_ptr<TCustomPruefExpression> VParallelExpr;
    TValueRef FFieldRef;
    TValueRef FValueRef;
    QString FInListText;      // the value part without single quotes
    QStringList FInListItems;  // and its IN items
    std::vector<TValueRef> FInListRefs;
};

// The plain expression over any object.
class TPruefExpression : public TCustomPruefExpression {
public:
    virtual TPruefExpression* GetNextExpression() const;
    // The condition of the whole chain as SQL (see ExprToSQL).
    QString ToSQLString(const TQueryX& Query, const IPruefObject* _referenz, bool _first) const
    {
        return ExprToSQL(Query, _referenz, _first);
    }

protected:
    std::unique_ptr<TCustomPruefExpression> NewExpression() const override;
};

// Matches a text against a file-name mask ("*" any run, "?" one character, "[...]" a
// set, "[!...]" its complement, ranges "a-z"), without regard to case. Throws
// EConvertError for a set that is not closed.
bool MatchesMask(const QString& Text, const QString& Mask);

#endif
