#ifndef MODEL_TESTS_RECORD_SAMPLES_H
#define MODEL_TESTS_RECORD_SAMPLES_H

#include "records/record_base.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <type_traits>

// Sample values for every kind of field, driven by the record descriptions, so that one
// test can walk every record type.

inline TDateTimeEx SampleDateTimeEx(int Seed)
{
    TDateTimeEx v;
    v.SetLocal(EncodeDateTime(2000 + Seed % 50, 1 + Seed % 12, 1 + Seed % 28, Seed % 24, (Seed * 7) % 60,
                              (Seed * 13) % 60, (Seed * 37) % 1000));
    v.SetTZO(static_cast<std::int16_t>(((Seed % 25) - 12) * 60 + (Seed % 2) * 30));
    return v;
}

// Texts with non-Latin letters, so that the line and the comparisons see them too.
inline QString SampleText(int Seed)
{
    return QStringLiteral("äЖΩ-%1-Größe").arg(Seed);
}

template <RecordType R>
void FillSample(R& Rec, int Seed);

template <class V>
void FillField(V& Field, TColumnKind Kind, std::uint32_t Flags, int Seed)
{
    if constexpr (std::is_same_v<V, std::int32_t>)
        Field = (Seed % 3 == 0 ? -1 : 1) * (Seed * 1009 + 17);
    else if constexpr (std::is_same_v<V, std::int64_t>)
        Field = static_cast<std::int64_t>(Seed) * 10000000019LL + 3;
    else if constexpr (std::is_same_v<V, double>) {
        if (Kind == TColumnKind::DateTime)
            Field = EncodeDateTime(1990 + Seed % 60, 1 + Seed % 12, 1 + Seed % 28, Seed % 24, Seed % 60, (Seed * 3) % 60, (Seed * 7) % 1000);
        else if (Flags & cfLineNoDecimals)
            Field = Seed * 1000.0 + 7;
        else
            Field = (Seed % 2 ? -1.0 : 1.0) * (Seed + 0.125);
    } else if constexpr (std::is_same_v<V, bool>)
        Field = Seed % 2 == 1;
    else if constexpr (std::is_same_v<V, QChar>)
        Field = QChar(u'A' + Seed % 26);
    else if constexpr (std::is_same_v<V, QString>)
        Field = SampleText(Seed);
    else if constexpr (requires { Field.Content(); })
        Field = SampleText(Seed);
    else if constexpr (std::is_same_v<V, TDateTimeEx>)
        Field = SampleDateTimeEx(Seed);
    else if constexpr (std::is_enum_v<V>)
        Field = static_cast<V>(1);
    else if constexpr (requires { Field.Bits; })
        Field.Bits = 5;
    else if constexpr (RecordType<V>)
        FillSample(Field, Seed + 1);
    else if constexpr (RecordArrayType<V>) {
        Field.Items.resize(2);
        FillSample(Field.Items[0], Seed + 2);
        FillSample(Field.Items[1], Seed + 3);
    }
    // Control references stay empty.
}

// Every field that the text line carries gets a sample value; the others stay empty.
template <RecordType R>
void FillSample(R& Rec, int Seed)
{
    Rec.Init();
    const TTableDef& def = R::Def();
    int index = 0;
    R::ForEachField([&](const char*, auto Member, std::uint32_t Flags) {
        const TColumnDef& col = def.Columns[index];
        ++index;
        if (Flags & cfNoLine)
            return;
        FillField(Rec.*Member, col.Kind, Flags, (Seed * 31 + index) % 10007);
    });
}

// A value different from the given one; texts differ in case only where they can.
template <class V>
void ChangeField(V& Field, int Seed)
{
    if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>)
        Field = Field + 1;
    else if constexpr (std::is_same_v<V, double>)
        Field = Field + 1.0;
    else if constexpr (std::is_same_v<V, bool>)
        Field = !Field;
    else if constexpr (std::is_same_v<V, QChar>)
        Field = Field == QChar(u'x') ? QChar(u'y') : QChar(u'x');
    else if constexpr (std::is_same_v<V, QString>)
        Field = Field.isEmpty() ? QStringLiteral("x") : (Field.at(0).isUpper() ? Field.toLower() : Field.toUpper());
    else if constexpr (requires { Field.Content(); }) {
        const QString text = Field.Content();
        Field = text.isEmpty() ? QStringLiteral("x") : (text.at(0).isUpper() ? text.toLower() : text.toUpper());
    } else if constexpr (std::is_same_v<V, TDateTimeEx>)
        Field.SetTZO(static_cast<std::int16_t>(Field.GetTZO() + 60));  // the same local time, another offset
    else if constexpr (std::is_enum_v<V>)
        Field = static_cast<V>(static_cast<int>(Field) == 0 ? 1 : 0);
    else if constexpr (requires { Field.Bits; })
        Field.Bits = static_cast<decltype(Field.Bits)>(Field.Bits ^ 1);
    else if constexpr (RecordType<V>)
        FillSample(Field, Seed + 101);
    else if constexpr (RecordArrayType<V>) {
        typename V::ItemType item;
        FillSample(item, Seed + 7);
        Field.Items.push_back(item);
    } else if constexpr (std::is_pointer_v<V>) {
        static int marker = 0;
        Field = reinterpret_cast<V>(&marker);
    }
}

#endif
