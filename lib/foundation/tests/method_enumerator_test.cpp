#include "method_enumerator.h"
#include "exceptions.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

class TStepsBase : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void BaseInvokable() {}

public slots:
    void BaseStep() {}

protected slots:
    void BaseHidden() {}

signals:
    void Changed();
};

class TSteps : public TStepsBase {
    Q_OBJECT
public:
    Q_INVOKABLE TSteps() = default;
    void NotPublished() {}
    Q_INVOKABLE void Step431() {}

public slots:
    void A() {}
    void B(int = 0) {}

private slots:
    void Hidden() {}

signals:
    void Done();
};

QStringList Names(const TMethodEnumerator& e)
{
    QStringList names;
    for (int i = 0; i < e.MethodCount(); ++i)
        names << e.GetNameOfMethod(i);
    return names;
}

}  // namespace

TEST(MethodEnumerator, ListsPublicSlotsAndInvokablesOwnClassFirst)
{
    const TMethodEnumerator e(&TSteps::staticMetaObject);
    const QStringList names = Names(e);
    // moc lists slots before invokable methods; B appears once despite its default argument.
    EXPECT_EQ(names, (QStringList{u"A"_qs, u"B"_qs, u"Step431"_qs, u"BaseStep"_qs, u"BaseInvokable"_qs, u"deleteLater"_qs}));
    EXPECT_FALSE(names.contains(u"NotPublished"_qs));
    EXPECT_FALSE(names.contains(u"Hidden"_qs));
    EXPECT_FALSE(names.contains(u"Done"_qs));
    EXPECT_FALSE(names.contains(u"TSteps"_qs));
}

TEST(MethodEnumerator, ClassWithoutMetaObjectGivesAnEmptyList)
{
    const TMethodEnumerator e(nullptr);
    EXPECT_EQ(e.MethodCount(), 0);
    EXPECT_THROW(e.GetNameOfMethod(0), Exception);
    const TMethodEnumerator steps(&TSteps::staticMetaObject);
    EXPECT_THROW(steps.GetNameOfMethod(-1), Exception);
    EXPECT_THROW(steps.GetNameOfMethod(steps.MethodCount()), Exception);
}

#include "method_enumerator_test.moc"
