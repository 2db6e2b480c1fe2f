#ifndef MODEL_RULES_VALUE_FUNCTIONS_H
#define MODEL_RULES_VALUE_FUNCTIONS_H

#include "pruef_expression.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>

// A function that wraps a field or value of a rule condition: SUBSTRING, INCMONTH and the
// list functions COUNT, DISTINCT, DISTINCTALL, MIN, MINALL and MAX. The function of the
// first argument (NextFunction) is applied before this one. A chain is built once when
// the condition is parsed and is only read afterwards.
class TValueFunction {
public:
    explicit TValueFunction(const TCustomPruefExpression* PruefExpr) : VPruefExpr(PruefExpr) {}
    virtual ~TValueFunction();
    TValueFunction(const TValueFunction&) = delete;
    TValueFunction& operator=(const TValueFunction&) = delete;

    // The object of the function named exactly _FktName (names arrive in upper case); any
    // other name gives the invalid function that holds the name.
    static std::unique_ptr<TValueFunction> CreateFunction(const TCustomPruefExpression* PruefExpr,
                                                          const QString& _FktName);

    void SetNextFunction(std::unique_ptr<TValueFunction> Value) { FNextFunction = std::move(Value); }
    const TValueFunction* NextFunction() const { return FNextFunction.get(); }

    virtual QString FunctionTitle() const = 0;
    virtual TExprValue Calculate(const IPruefObject* _reference, const TExprValue& Input) const = 0;
    virtual bool IsAggregate() const { return false; }
    virtual bool ParamsValid() const = 0;
    // The function applied to the input (the inner function first).
    virtual TExprValue Execute(const IPruefObject* _reference, const TExprValue& _OldVal) const;
    // Takes the function's own parameters from the argument text and leaves the first
    // parameter in it.
    virtual void ParseParams(QString& Args) = 0;

    // Whether this function and the ones applied before it have valid parameters; the
    // titles of faulty ones are added to _Title (", " between them). The inner function
    // is checked only when this one is valid.
    bool Check(QString& _Title) const;
    // True when this function or the one directly before it is a list function.
    bool ContainsAggregat() const;

protected:
    // Cuts the first parameter (up to the first "," outside brackets) off Args and gives
    // the read position of the further parameters.
    static int NextParam(QString& Args, const QString& Whole);

    std::unique_ptr<TValueFunction> FNextFunction;
    const TCustomPruefExpression* VPruefExpr;
};

class TSubStrFunction : public TValueFunction {
public:
    using TValueFunction::TValueFunction;
    QString FunctionTitle() const override { return QStringLiteral("SUBSTRING"); }
    TExprValue Calculate(const IPruefObject* _reference, const TExprValue& Input) const override;
    bool ParamsValid() const override { return VStartIdx >= 1 && VCount >= 1; }
    void ParseParams(QString& Args) override;

    std::int32_t VStartIdx = 0;
    std::int32_t VCount = 0;
};

class TIncMonthFunction : public TValueFunction {
public:
    using TValueFunction::TValueFunction;
    QString FunctionTitle() const override { return QStringLiteral("INCMONTH"); }
    TExprValue Calculate(const IPruefObject* _reference, const TExprValue& Input) const override;
    bool ParamsValid() const override { return VMonthInc != 0; }
    void ParseParams(QString& Args) override;

    std::int32_t VMonthInc = 0;
};

// A function over the items of a list property: the path VField leads from the evaluated
// object through class-typed properties to a list; its last name is the property read of
// each item. The accumulator lives only during one Calculate.
class TAggregateFunction : public TValueFunction {
public:
    using TValueFunction::TValueFunction;
    bool IsAggregate() const override { return true; }
    bool ParamsValid() const override { return !VField.isEmpty(); }
    TExprValue Execute(const IPruefObject* _reference, const TExprValue& _OldVal) const override;
    TExprValue Calculate(const IPruefObject* _reference, const TExprValue& Input) const override;
    void ParseParams(QString& Args) override;

    QString VField;

protected:
    struct TAccumulator {
        std::int32_t Count = 0;
        QSet<QString> Seen;
        TExprValue Value;
        bool Initial = true;
    };
    virtual void AddValue(TAccumulator& Acc, const TExprValue& Value) const = 0;
    virtual TExprValue AggregateResult(const TAccumulator& Acc) const = 0;
};

class TCountFunction : public TAggregateFunction {
public:
    using TAggregateFunction::TAggregateFunction;
    QString FunctionTitle() const override { return QStringLiteral("COUNT"); }

protected:
    void AddValue(TAccumulator& Acc, const TExprValue& Value) const override;
    TExprValue AggregateResult(const TAccumulator& Acc) const override;
};

class TDistinctFunction : public TAggregateFunction {
public:
    using TAggregateFunction::TAggregateFunction;
    QString FunctionTitle() const override { return QStringLiteral("DISTINCT"); }

protected:
    void AddValue(TAccumulator& Acc, const TExprValue& Value) const override;
    TExprValue AggregateResult(const TAccumulator& Acc) const override;
    virtual bool Counts(const TExprValue& Value) const;
};

class TDistinctAllFunction : public TDistinctFunction {
public:
    using TDistinctFunction::TDistinctFunction;
    QString FunctionTitle() const override { return QStringLiteral("DISTINCTALL"); }

protected:
    bool Counts(const TExprValue&) const override { return true; }
};

class TMinFunction : public TAggregateFunction {
public:
    using TAggregateFunction::TAggregateFunction;
    QString FunctionTitle() const override { return QStringLiteral("MIN"); }

protected:
    void AddValue(TAccumulator& Acc, const TExprValue& Value) const override;
    TExprValue AggregateResult(const TAccumulator& Acc) const override { return Acc.Value; }
    virtual bool LeaveOutZero() const { return true; }
};

class TMinAllFunction : public TMinFunction {
public:
    using TMinFunction::TMinFunction;
    QString FunctionTitle() const override { return QStringLiteral("MINALL"); }

protected:
    bool LeaveOutZero() const override { return false; }
};

class TMaxFunction : public TAggregateFunction {
public:
    using TAggregateFunction::TAggregateFunction;
    QString FunctionTitle() const override { return QStringLiteral("MAX"); }

protected:
    void AddValue(TAccumulator& Acc, const TExprValue& Value) const override;
    TExprValue AggregateResult(const TAccumulator& Acc) const override { return Acc.Value; }
};

// Any other name: never valid, passes its input through.
class TInvalidFunction : public TValueFunction {
public:
    TInvalidFunction(const TCustomPruefExpression* PruefExpr, const QString& Name)
        : TValueFunction(PruefExpr), VName(Name) {}
    QString FunctionTitle() const override { return VName; }
    TExprValue Calculate(const IPruefObject*, const TExprValue& Input) const override { return Input; }
    bool ParamsValid() const override { return false; }
    void ParseParams(QString&) override {}

    QString VName;
};

// Splits a field or value text into its chain of value functions and the innermost
// argument text (no function when the text has no "(" or begins with it).
std::unique_ptr<TValueFunction> ParseValueFunction(const TCustomPruefExpression* PruefExpr, const QString& Text,
                                                   QString& Inner);

// Compares two values by the variant rules: no value counts as 0 against a number and as
// the empty text against a text; texts compare exactly; numbers and dates numerically; a
// text against a number or a date is read as a number (EConvertError when it is none).
int CompareExprValues(const TExprValue& A, const TExprValue& B);

#endif
