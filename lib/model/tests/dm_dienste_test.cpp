#include "caches/dm_dienste.h"

#include "db_base.h"
#include "dm_para.h"
#include "exceptions.h"
#include "records/firmenstamm.h"
#include "schema_database_fixture.h"

#include "text_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two manufacturers: ISO code 00123 with short code MAN, and a pallet maker.
class TTestHersteller : public IHerstellerLookup {
public:
    THERSTELLER ByISOKennung(const QString& ISOKennung, bool Pallet) override
    {
        THERSTELLER h;
        h.Init();
        if (ISOKennung == u"00123" && !Pallet) {
            h.hs_ISOKennung = ISOKennung;
            h.hs_Kennung = QStringLiteral("MAN");
        } else if (ISOKennung == u"00777" && Pallet) {
            h.hs_ISOKennung = ISOKennung;
            h.hs_Kennung = QStringLiteral("PAL");
        }
        return h;
    }
    THERSTELLER ByKennung(const QString& Kennung) override
    {
        return ByISOKennung(Kennung == u"MAN" ? u"00123"_qs : QString(), false);
    }
};

class DiensteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FDatabase = OpenSchemaDatabase(TTestDBKind::SQLite);
        ASSERT_TRUE(FDatabase->Ready()) << FDatabase->Error().toStdString();
        FPara = std::make_unique<TDMPara>(FDatabase->DBBase());
        FDienste = std::make_unique<TDMDienste>(&FHersteller, FPara.get());
        FDienste->SetDefaultCCode(QStringLiteral("DE"));
        FDienste->SetDefaultKennung(QStringLiteral("#"));
        FDienste->SetToday([] { return QDate(2026, 12, 17); });
        FirmenStamm().SetDefaultCCode(QStringLiteral("DE"));
    }

    std::unique_ptr<TTestDatabase> FDatabase;
    TTestHersteller FHersteller;
    std::unique_ptr<TDMPara> FPara;
    std::unique_ptr<TDMDienste> FDienste;
};

TFlascheNum Owner(const QString& CC, const QString& Art, const QString& Nummer, double Size)
{
    TFlascheNum n;
    n.Init();
    n.CCode = CC;
    n.Art = Art;
    n.Nummer = Nummer;
    n.Groesse = Size;
    return n;
}

TEST_F(DiensteTest, CreationNeedsBothModules)
{
    EXPECT_THROW(TDMDienste(nullptr, FPara.get()), Exception);
    EXPECT_THROW(TDMDienste(&FHersteller, nullptr), Exception);
}

TEST_F(DiensteTest, OwnerKeys)
{
    const TFlascheNum key = Owner(QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("12345"), 10.5);
    EXPECT_EQ(TDMDienste::EigenKeyToStr(key, false), QStringLiteral("D-A-12345"));  // DE: no size in the key
    EXPECT_EQ(TDMDienste::EigenKeyToStr(TFlascheNum(Owner({}, {}, {}, 0)), false), QStringLiteral("--"));
    FirmenStamm().SetDefaultCCode(QStringLiteral("AT"));  // the size is part of the key in AT
    EXPECT_EQ(TDMDienste::EigenKeyToStr(key, false), QStringLiteral("D-A-12345-10.5"));
    EXPECT_EQ(TDMDienste::EigenKeyToStr(key, true), QStringLiteral("D-A-12345"));
    EXPECT_EQ(TDMDienste::EigenKeyToStr(Owner({}, {}, {}, 0), false), QString());
    FirmenStamm().SetDefaultCCode(QStringLiteral("DE"));

    EXPECT_TRUE(TDMDienste::CompFlaNum(key, Owner(QStringLiteral("AT"), QStringLiteral("A"), QStringLiteral("12345"), 10.5)));
    EXPECT_FALSE(TDMDienste::CompFlaNum(key, Owner(QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("12345"), 10)));
    EXPECT_EQ(TDMDienste::StrFlaNumBB(key), QStringLiteral("A12345.10,5"));
    EXPECT_EQ(TDMDienste::StrFlaNum6(key), QStringLiteral("A 10,5 12345"));
    const TFlascheNum back = FDienste->StrToFlaNum6(TDMDienste::StrFlaNum6(key));
    EXPECT_EQ(back.Art.Content(), QStringLiteral("A"));
    EXPECT_EQ(back.Nummer.Content(), QStringLiteral("12345"));
    EXPECT_DOUBLE_EQ(back.Groesse, 10.5);
    EXPECT_EQ(back.CCode.Content(), QStringLiteral("DE"));

    struct Case {
        const char* Input;
        double DefSize;
        bool Result;
        const char* Art;
        const char* Nummer;
        double Size;
    };
    const Case cases[] = {
        {"A12345,5", 0, true, "A", "12345", 5},
        {"12345", 0, false, "#", "12345", 0},
        {"12345", 10, true, "#", "12345", 10},
        {"a12345.5", 0, true, "#", "a12345", 5},
        {" #77.2.5 ", 0, true, "#", "77", 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Input);
        TFlascheNum n;
        n.Init();
        EXPECT_EQ(FDienste->ExpandFlNummer(QString::fromLatin1(c.Input), n, c.DefSize), c.Result);
        EXPECT_EQ(n.Art.Content().toStdString(), c.Art);
        EXPECT_EQ(n.Nummer.Content().toStdString(), c.Nummer);
        EXPECT_DOUBLE_EQ(n.Groesse, c.Size);
    }
    TFlascheNum untouched = key;
    EXPECT_FALSE(FDienste->ExpandFlNummer(QStringLiteral("   "), untouched, 0));
    EXPECT_EQ(untouched.Nummer.Content(), QStringLiteral("12345"));

    TBEHAELTER row;
    row.Init();
    TDMDienste::AssignEigenNum(Owner({}, QStringLiteral("B"), QStringLiteral("1"), 1), row);
    EXPECT_EQ(row.b_NUMMER.Content(), QString());  // no country code: unchanged
    TDMDienste::AssignEigenNum(key, row);
    EXPECT_TRUE(TDMDienste::CompFlaNum(TDMDienste::KopfToNum(row), key));
}

TEST_F(DiensteTest, ManufacturerKeys)
{
    THerstNr n;
    n.Init();
    n.CCode = QStringLiteral("D");
    n.BauJahr = QStringLiteral("201905");
    n.HerstNum = QStringLiteral("4711");
    n.HerstKey = QStringLiteral("00123");
    EXPECT_EQ(TDMDienste::HerstKeyToStr(n), QStringLiteral("D-00123-4711-2019"));
    EXPECT_EQ(FDienste->HerstKeyToStrUser(n, false), QStringLiteral("D-MAN-4711-201905"));
    EXPECT_EQ(FDienste->HerstKeyToStrUser(n, true), QStringLiteral("D--4711"));  // no pallet maker 00123

    TBEHAELTER row;
    row.Init();
    row.b_HERSJH = QStringLiteral("201805");
    THerstNr typed = n;
    typed.BauJahr = QStringLiteral("2019");
    typed.HerstKey = QStringLiteral("MAN");  // a short code is turned into the stored code
    FDienste->AssignHstNum(typed, row);
    EXPECT_EQ(row.b_HERSJH.Content(), QStringLiteral("201905"));
    EXPECT_EQ(row.b_HERSKZ.Content(), QStringLiteral("00123"));
    EXPECT_EQ(row.b_HERSNR.Content(), QStringLiteral("4711"));
    EXPECT_TRUE(TDMDienste::CompFlaHNR(TDMDienste::KopfToHNR(row), n));

    THerstNr read;
    read.Init();
    EXPECT_TRUE(FDienste->ExpandHstNr(QStringLiteral("  SN-99.7"), read));
    EXPECT_EQ(read.HerstNum.Content(), QStringLiteral("SN-99"));
    EXPECT_EQ(read.CCode.Content(), QStringLiteral("DE"));
}

TEST_F(DiensteTest, DateTexts)
{
    struct Case {
        const char* Text;
        const char* JJJJMM;
        const char* TT_MM_JJJJ;
    };
    const Case cases[] = {
        {"20193", "201903", ""},
        {"190012", "", ""},
        {"201913", "", ""},
        {"1.2.99", "", "01.02.1999"},
        {"010120", "", "01.01.2020"},   // two-digit years around today, not always 19xx
        {"010150", "", "01.01.1950"},
        {"1246", "", "01.02.2046"},
        {"31122000", "", "31.12.2000"},
        {"32.1.2000", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TDMDienste::FormatDateJJJJMM(QString::fromLatin1(c.Text)).toStdString(), c.JJJJMM);
        EXPECT_EQ(FDienste->FormatDateTT_MM_JJJJ(QString::fromLatin1(c.Text)).toStdString(), c.TT_MM_JJJJ);
    }
    EXPECT_EQ(TDMDienste::FormatDateJJJJ(QStringLiteral("2019")), QStringLiteral("2019"));
    EXPECT_EQ(TDMDienste::FormatDateJJJJ(QStringLiteral("1900")), QString());

    EXPECT_EQ(TDMDienste::DatumEingabeOK(QStringLiteral("2019"), true), dtuv_InvalidLength);
    EXPECT_EQ(TDMDienste::DatumEingabeOK(QStringLiteral("1899"), false), dtuv_InvalidYear);
    EXPECT_EQ(TDMDienste::DatumEingabeOK(QStringLiteral("201900"), false), dtuv_InvalidMonth);
    EXPECT_EQ(TDMDienste::DatumEingabeOK(QStringLiteral("20l9"), false), dtuv_OnlyNumbersAllowed);
    EXPECT_EQ(TDMDienste::DatumEingabeOK(QStringLiteral(" 201912 "), true), dtuv_DateOk);
    EXPECT_EQ(FDienste->BaujahrInZukunft(QStringLiteral("202612"), true), dtuv_DateOk);
    EXPECT_EQ(FDienste->BaujahrInZukunft(QStringLiteral("202701"), true), dtuv_DateInFuture);
    EXPECT_EQ(FDienste->BaujahrInZukunft(QString(), true), dtuv_DateOk);
    EXPECT_TRUE(FDienste->TuefDatumZuKlein(QStringLiteral("192611")));
    EXPECT_FALSE(FDienste->TuefDatumZuKlein(QStringLiteral("192612")));
    EXPECT_TRUE(FDienste->TuefDatumZuKlein(QStringLiteral("19")));
    EXPECT_EQ(TDMDienste::TuevStr2Date(QStringLiteral("201912")), EncodeDate(2020, 1, 1));
    EXPECT_EQ(TDMDienste::TuevStr2Date(QStringLiteral("2019")), EncodeDate(2019, 1, 1));
    EXPECT_EQ(TDMDienste::TuevStr2Date(QStringLiteral("201913")), 0);

    QStringList lines;
    TDMDienste::AddDateErrorToStrings(dtuv_DateOk, lines, QStringLiteral("Built"), QString());
    EXPECT_TRUE(lines.isEmpty());
    TDMDienste::AddDateErrorToStrings(dtuv_DateInFuture, lines, QStringLiteral("Built"), QString());
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Built"), QStringLiteral("Manufacturer date not OK (YYYYMM)")}));
}

TEST_F(DiensteTest, InputMasks)
{
    struct Case {
        const char* Mask;
        const char* Date;
        bool Matches;
    };
    const Case cases[] = {
        {"YYYY-MM-DD", "2020-02-29", true},
        {"YYYY-MM-DD", "2021-02-29", false},
        {"YYYY-MM-DD", "2020-02", false},
        {"YYYY-MM-dd", "2020-02", true},
        {"YYYY-MM-dd", "2020-02-3", false},
        {"YYYY-MM", "2020-02-01", false},  // longer than the mask
        {"YYWWD", "20531", true},          // 2020 has an ISO week 53
        {"YYWWD", "21531", false},         // 2021 has not
        {"YYWWD", "20528", false},         // days of the week run from 1 to 7
        {"YYYYWW", "202653", true},
        {"YYYYWWD", "2026531", true},
        {"YYYYWWD", "2025531", false},
        {"YYMMWW", "200205", true},
        {"YYMMWW", "200206", false},
        {"MM/YY", "13/20", false},
        {"yyMM", "2002", false},           // a small y is no year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Mask) + " " + c.Date);
        EXPECT_EQ(FDienste->IsDateMatchingToInputMask(QString::fromLatin1(c.Mask), QString::fromLatin1(c.Date)),
                  c.Matches);
    }
}

TEST_F(DiensteTest, SmallServices)
{
    EXPECT_EQ(TDMDienste::CreateSQLRangeInteger(QStringLiteral("F"), QStringLiteral("1-5;7")),
              QStringLiteral("((F >=1 AND F <= 5) OR (F = 7) )"));
    EXPECT_EQ(TDMDienste::CreateSQLRangeInteger(QStringLiteral("F"), QStringLiteral("2.5;x';;9")),
              QStringLiteral("((F = 2)  OR (F = 0) )"));
    EXPECT_EQ(TDMDienste::CreateSQLRangeInteger(QStringLiteral("F"), QString()), QString());

    EXPECT_EQ(FDienste->FindNewTeilBstAfterRetest(41, true), 71);
    EXPECT_EQ(FDienste->FindNewTeilBstAfterRetest(9, true), 7);
    EXPECT_EQ(FDienste->FindNewTeilBstAfterRetest(6, false), 1);

    EXPECT_EQ(TDMDienste::RechTypToStr(0, 1, QStringLiteral("kg")), QStringLiteral("per kg"));
    EXPECT_EQ(TDMDienste::RechTypToStr(0, 2.5, QStringLiteral("kg")), QStringLiteral("per 2.5 kg"));
    EXPECT_EQ(TDMDienste::StrToSortDateTime(QStringLiteral("2024-05-17")), EncodeDate(2024, 5, 17));
    EXPECT_EQ(TDMDienste::StrToSortDateTime(QStringLiteral("2024-13-17")), 0);
    EXPECT_TRUE(TDMDienste::Aendd0500(EncodeDateTime(2024, 5, 17, 5, 0, 0, 0)));
    EXPECT_TRUE(TDMDienste::Aendd0500(EncodeDateTime(2024, 5, 17, 5, 5, 0, 999)));
    EXPECT_FALSE(TDMDienste::Aendd0500(EncodeDateTime(2024, 5, 17, 5, 5, 1, 0)));
    EXPECT_FALSE(TDMDienste::Aendd0500(EncodeDateTime(2024, 5, 17, 4, 59, 59, 0)));

    QStringList lines{QStringLiteral("a1\tb3\tc2\t"), QStringLiteral("a2\tb1\tc3\t")};
    TDMDienste::SortPerSpalte(lines, 2);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("a2\tb1\tc3\t"), QStringLiteral("a1\tb3\tc2\t")}));
    const int id = TDMDienste::GetExeDirID();
    EXPECT_GE(id, 0);
    EXPECT_LE(id, 255);
}

TEST(DiensteFiles, MergeOutOldIn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    const QString second = dir.filePath(QStringLiteral("second.txt"));
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    ASSERT_TRUE(WriteTextFile(first, QStringLiteral("# old\nA 1 2\nB 3 4\n")));
    ASSERT_TRUE(WriteTextFile(second, QStringLiteral("# new\nX 9 9\nY 9 9\nC 5 6\n")));
    ASSERT_TRUE(TDMDienste::MergeOutOldIn(first, second, out));
    QString text;
    TTextEncoding encoding{};
    ASSERT_TRUE(ReadTextFile(out, text, encoding));
    EXPECT_EQ(text, QStringLiteral("# old\nA 1 2\nB 3 4\nC 5 6\n"));
    EXPECT_FALSE(TDMDienste::MergeOutOldIn(dir.filePath(QStringLiteral("missing.txt")), second, out));
}

}  // namespace
