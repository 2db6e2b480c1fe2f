#ifndef FOUNDATION_STRING_TYPES_H
#define FOUNDATION_STRING_TYPES_H

#include <QMetaType>
#include <QString>

#include <utility>

// Cuts a text to at most Count UTF-16 units; never pads.
inline QString SetStrLength(const QString& Text, int Count)
{
    if (Count < 0)
        Count = 0;
    return Count < Text.size() ? Text.left(Count) : Text;
}

// A text column of fixed capacity: every store cuts the text to N UTF-16 units,
// everything else behaves like a plain text.
template <int N>
class TString {
    static_assert(N > 0, "capacity must be positive");

public:
    static constexpr int Capacity = N;

    TString() = default;
    TString(const QString& s) : FContent(SetStrLength(s, N)) {}            // NOLINT: implicit on purpose
    TString(const char16_t* s) : TString(QString::fromUtf16(s)) {}       // NOLINT
    TString(const char* s) : TString(QString::fromUtf8(s)) {}            // NOLINT

    TString& operator=(const QString& s)
    {
        SetContent(s);
        return *this;
    }

    operator QString() const { return FContent; }                        // NOLINT: implicit on purpose
    const QString& Content() const { return FContent; }

    // Character at the 1-based Index, a blank beyond the end (and below 1).
    QChar GetChar(int Index) const
    {
        if (Index < 1 || Index > FContent.size())
            return QChar(u' ');
        return FContent.at(Index - 1);
    }

    friend bool operator==(const TString& a, const TString& b) { return a.FContent == b.FContent; }
    friend bool operator!=(const TString& a, const TString& b) { return !(a == b); }

    friend QString operator+(const TString& a, const TString& b) { return a.FContent + b.FContent; }
    friend QString operator+(const TString& a, const QString& b) { return a.FContent + b; }
    friend QString operator+(const QString& a, const TString& b) { return a + b.FContent; }

private:
    void SetContent(const QString& s) { FContent = SetStrLength(s, N); }

    QString FContent;
};

using TString1 = TString<1>;
using TString2 = TString<2>;
using TString3 = TString<3>;
using TString4 = TString<4>;
using TString5 = TString<5>;
using TString6 = TString<6>;
using TString8 = TString<8>;
using TString9 = TString<9>;
using TString10 = TString<10>;
using TString12 = TString<12>;
using TString14 = TString<14>;
using TString15 = TString<15>;
using TString16 = TString<16>;
using TString18 = TString<18>;
using TString20 = TString<20>;
using TString25 = TString<25>;
using TString30 = TString<30>;
using TString35 = TString<35>;
using TString38 = TString<38>;
using TString40 = TString<40>;
using TString50 = TString<50>;
using TString60 = TString<60>;
using TString64 = TString<64>;
using TString70 = TString<70>;
using TString80 = TString<80>;
using TString100 = TString<100>;
using TString120 = TString<120>;
using TString200 = TString<200>;
using TString255 = TString<255>;
using TString400 = TString<400>;
using TString1024 = TString<1024>;
using TString1500 = TString<1500>;
using TString2048 = TString<2048>;
using TString4000 = TString<4000>;

// Every capacity above, for code that picks the type by its capacity at run time.
using TStringCapacities = std::integer_sequence<int, 1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 25, 30, 35,
                                                38, 40, 50, 60, 64, 70, 80, 100, 120, 200, 255, 400, 1024, 1500,
                                                2048, 4000>;

// The types can be Qt properties and QVariant values under their own names.
Q_DECLARE_METATYPE(TString1)
Q_DECLARE_METATYPE(TString2)
Q_DECLARE_METATYPE(TString3)
Q_DECLARE_METATYPE(TString4)
Q_DECLARE_METATYPE(TString5)
Q_DECLARE_METATYPE(TString6)
Q_DECLARE_METATYPE(TString8)
Q_DECLARE_METATYPE(TString9)
Q_DECLARE_METATYPE(TString10)
Q_DECLARE_METATYPE(TString12)
Q_DECLARE_METATYPE(TString14)
Q_DECLARE_METATYPE(TString15)
Q_DECLARE_METATYPE(TString16)
Q_DECLARE_METATYPE(TString18)
Q_DECLARE_METATYPE(TString20)
Q_DECLARE_METATYPE(TString25)
Q_DECLARE_METATYPE(TString30)
Q_DECLARE_METATYPE(TString35)
Q_DECLARE_METATYPE(TString38)
Q_DECLARE_METATYPE(TString40)
Q_DECLARE_METATYPE(TString50)
Q_DECLARE_METATYPE(TString60)
Q_DECLARE_METATYPE(TString64)
Q_DECLARE_METATYPE(TString70)
Q_DECLARE_METATYPE(TString80)
Q_DECLARE_METATYPE(TString100)
Q_DECLARE_METATYPE(TString120)
Q_DECLARE_METATYPE(TString200)
Q_DECLARE_METATYPE(TString255)
Q_DECLARE_METATYPE(TString400)
Q_DECLARE_METATYPE(TString1024)
Q_DECLARE_METATYPE(TString1500)
Q_DECLARE_METATYPE(TString2048)
Q_DECLARE_METATYPE(TString4000)

#endif
