#include "storage/bid_klassifikation.h"

#include "caches/cache_bid_range.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TBidRangeCCODE Range(const QString& Text, const QString& Country, int Length, bool Active = true)
{
    TBidRangeCCODE r;
    r.Init();
    r.bcc_Range = Text;
    r.bcc_CCODE = Country;
    r.bcc_Length = Length;
    r.bcc_AktivInDB = Active;
    return r;
}

// The ranges every scan of the table is classified against, with the checks the cylinder
// object model installs: the active ranges, and pallets as identifiers beginning "PAL".
void InstallRanges()
{
    TArrayBidRangeCCode ranges;
    ranges.Items = {
        Range(QStringLiteral("40[0-9]"), QStringLiteral("DE"), 14),
        Range(QStringLiteral("41"), QStringLiteral("DE"), 14, false),
        Range(QStringLiteral("DE\\.4"), QStringLiteral("DE"), -1),
        Range(QStringLiteral("77"), QStringLiteral("AT"), 6),
        Range(QStringLiteral("59"), QStringLiteral("AT"), 7),
        Range(QStringLiteral("PAL"), QStringLiteral("DE"), -1),
    };
    ranges.SortByRange();
    UpdateGlobalBidRangeCCList(ranges);
    SetCheckBehaelterPalettenBID([](const QString& Bid) { return GlobalGetRangeFromBID(Bid).bcc_AktivInDB; });
    SetIsPalettenBarcodeFkt([](const QString& Bid) { return Bid.startsWith(u"PAL"); });
}

struct TSettingsCase {
    bool Force = false;
    bool AllowType = true;
    bool AllowAlfa = false;
};

struct TScan {
    const char* Text;
    TBCFunctionSet Expected;
    TBCFunktion Kind;
    const char* Value;
    const char* Prefix = "";
    TSettingsCase Settings = {};
};

const TSettingsCase Forced{true, true, false};
const TSettingsCase Alfa{false, true, true};
const TSettingsCase NoType{false, false, false};

TEST(BIDKlassifikation, ScanTable)
{
    InstallRanges();
    SetBIDCCodeSeparator(u'.');
    SetBIDCheckDigitSeparators(QStringLiteral("*-"));
    SetBIDDefaultCCode(QStringLiteral("DE"));

    const std::vector<TScan> scans = {
        // Blanks and empty texts.
        {"   ", {}, bct_Unknown, ""},
        {" 1234 ", {}, bct_JobTicket, "1234"},
        // Expected gas code, class and type: prefix and 3 to 11 characters.
        {"5500123", {bct_Gasart}, bct_Gasart, "123"},
        {"5500123", {bct_Gasart}, bct_Gasart, "00123", "", Alfa},
        {"55", {bct_Gasart}, bct_Unknown, "55"},
        {"550000000001", {bct_Gasart}, bct_Processordernumber, "550000000001"},
        {"5800004", {bct_Gasart}, bct_BehKlasse, "04"},  // not 55: the length rules
        {"58123", {bct_BehKlasse}, bct_BehKlasse, "123"},
        {"57ABC", {bct_BehType}, bct_BehType, "0"},
        {"57ABC", {bct_BehType}, bct_BehType, "ABC", "", Alfa},
        // Expected article numbers.
        {"12345", {bct_ArtikelNummer}, bct_ArtikelNummer, "12345"},
        {"0012345678901234567", {bct_ArtikelNummer}, bct_ArtikelNummer, "0012345678901234567"},
        {"1234567890123456789", {bct_ArtikelNummer}, bct_Unknown, "1234567890123456789"},
        {"00123456789012345678901", {bct_ArtikelNummer}, bct_Unknown, "00123456789012345678901"},
        // Four characters.
        {"1234", {}, bct_JobTicket, "1234"},
        // Six characters.
        {"123456", {}, bct_FunktionsTaste, "123456"},
        {"880042", {}, bct_ConnectionPoint, "42"},
        {"880042", {bct_LieferscheinNr}, bct_LieferscheinNr, "880042"},
        {"880042", {bct_FunktionsTaste}, bct_FunktionsTaste, "880042"},
        {"123456", {bct_Gasart, bct_ArtikelNummer}, bct_ArtikelNummer, "123456"},
        {"771234", {bct_Gasart, bct_Behaelter}, bct_Behaelter, "771234"},  // in a range: no length rule
        // Seven characters by prefix.
        {"5600200", {}, bct_PruefDruck, "200"},
        {"5700004", {}, bct_BehType, "04"},
        {"5800012", {}, bct_BehKlasse, "12"},
        {"5900007", {}, bct_VentilTyp, "7"},
        {"6000100", {}, bct_Behmasse, "100"},
        {"6100003", {}, bct_Lackierung, "3"},
        {"6200123", {}, bct_Volumen, "12"},
        {"6300001", {}, bct_Loesungsmittel, "1"},
        {"6400002", {}, bct_Abnahmecode, "2"},
        {"6600009", {}, bct_BehMaterial, "9"},
        {"6700012", {}, bct_Bodenform, "12"},
        {"6800A01", {}, bct_Halsring, "A01"},
        {"6900ABC", {}, bct_Hersteller, "ABC"},
        {"7000000", {}, bct_Eigentuemer, ""},
        {"7100005", {}, bct_Teilbestand, "5"},
        {"7200012", {}, bct_Tauchrohr, "12"},
        {"7300012", {}, bct_Seitenstutzen, "12"},
        {"7400001", {}, bct_BundlePosition, "7400001"},
        {"8700001", {}, bct_BenDefBid, "8700001"},
        {"8800042", {}, bct_ConnectionPoint, "42"},
        {"9900001", {}, bct_Unknown, "9900001"},
        {"5500123", {bct_BehKlasse, bct_ArtikelNummer}, bct_ArtikelNummer, "5500123"},
        {"5900012", {bct_Gasart, bct_Behaelter}, bct_VentilTyp, "12"},  // the prefix replaces the range's result
        // Eight characters.
        {"12345678", {}, bct_Fuellstelle, "12345678"},
        {"74000001", {}, bct_BundlePosition, "74000001"},
        {"00123456", {bct_Gasart, bct_ArtikelNummer}, bct_ArtikelNummer, "00123456"},
        // Nine characters.
        {"930000001", {}, bct_JobTicket, "930000001"},
        {"123456789", {}, bct_Unknown, "123456789"},
        // Ten characters.
        {"1000000001", {}, bct_Palette, "1000000001"},
        {"1000000001", {bct_Processordernumber}, bct_Processordernumber, "1000000001"},
        {"9600012345", {}, bct_OfflineCard, "00012345"},
        {"1234567890", {}, bct_Processordernumber, "1234567890"},
        {"9912345678", {bct_LabelPrinter}, bct_LabelPrinter, "12345678"},
        {"9912345678", {bct_LieferscheinNr}, bct_LieferscheinNr, "9912345678"},
        {"5555555555", {bct_Palette}, bct_Palette, "5555555555"},
        // Twelve characters.
        {"920000000001", {}, bct_UserIDCards, "920000000001"},
        {"910000000001", {}, bct_Analysenstelle, "910000000001"},
        {"123456789012", {}, bct_Processordernumber, "123456789012"},
        {"123456789012", {bct_UserIDCards}, bct_UserIDCards, "123456789012"},
        {"970000012345", {bct_FlaID}, bct_FlaID, "0000012345"},
        {"970000012345", {}, bct_Processordernumber, "970000012345"},
        // Fourteen to sixteen characters.
        {"12345678901234", {}, bct_Behaelter, "12345678901234"},
        {"PAL45678901234", {}, bct_Palette, "PAL45678901234"},
        {"123456789012345", {}, bct_Behaelter, "12345678901234"},
        {"123456789012345", {bct_LieferscheinNr}, bct_LieferscheinNr, "123456789012345"},
        {"520000000000001", {bct_FillingPoolNo}, bct_FillingPoolNo, "520000000000001"},
        {"9512345678901234", {}, bct_CustomerNo, "345678901234"},
        {"1012345678901234", {}, bct_Druckstufenkleber, "1012345678901234"},
        {"12345678901234567", {}, bct_Unknown, "12345678901234567"},
        // Type prefixes.
        {"K0812345678", {}, bct_Fuellstelle, "12345678", "K08"},
        {"I1440012345678901", {bct_Behaelter}, bct_Behaelter, "40012345678901", "I14"},
        {"H05123456", {}, bct_Unknown, "H05123456"},  // 5 + 3 is not 9: no prefix
        {"K0812345678", {}, bct_Unknown, "K0812345678", "", NoType},
        {"k0812345678", {}, bct_Unknown, "k0812345678"},
        // Identifier ranges, check digits and the country code.
        {"40012345678901-3", {bct_Behaelter}, bct_Behaelter, "40012345678901"},
        {"40012345678901*3", {bct_Palette}, bct_Behaelter, "40012345678901"},
        {"40012345678901-3", {}, bct_Unknown, "40012345678901-3"},
        {"41012345678901-3", {bct_Behaelter}, bct_Unknown, "41012345678901-3"},  // range not active here
        {"4001234-7", {bct_Behaelter}, bct_Behaelter, "DE.4001234", "", Forced},
        {"4001234-7", {bct_Behaelter}, bct_Unknown, "4001234-7"},
        {"DE.4001234", {bct_Behaelter}, bct_Behaelter, "DE.4001234", "", Forced},
        {"AT.4001234", {bct_Behaelter}, bct_Processordernumber, "AT.4001234", "", Forced},  // not in a range
        {"PAL1", {bct_Behaelter}, bct_Palette, "PAL1"},
        {"PAL1", {}, bct_JobTicket, "PAL1"},
        {"4001234-7", {bct_Behaelter}, bct_Behaelter, "DE.4001234", "", Forced},
    };

    TBIDKlassifikation k;
    for (const TScan& s : scans) {
        SCOPED_TRACE(std::string(s.Text) + " expecting " + BCFunktionToStr(s.Kind).toStdString());
        SetForceBIDCCode(s.Settings.Force);
        SetAllowBCTypeInfo(s.Settings.AllowType);
        const bool alfa = s.Settings.AllowAlfa;
        k.SetAllowAlfaInArticleProc([alfa] { return alfa; });
        k.SetExpectedBCFunctions(s.Expected);
        k.SetReadedBid(QString::fromLatin1(s.Text));
        EXPECT_EQ(BCFunktionToStr(k.BCFunktion()).toStdString(), BCFunktionToStr(s.Kind).toStdString());
        EXPECT_EQ(k.BCWert().toStdString(), s.Value);
        EXPECT_EQ(k.BidPrefix().toStdString(), s.Prefix);
        EXPECT_TRUE(k.ExpectedBCFunctions().IsEmpty());
    }
}

TEST(BIDKlassifikation, TypePrefixSetsCodeTypeAndLength)
{
    SetAllowBCTypeInfo(true);
    SetBIDCCodeSeparator(u'.');
    TBIDKlassifikation k;
    EXPECT_EQ(k.CodeType(), bcCode_2_5_interleaved);
    k.SetReadedBid(QStringLiteral("K0812345678"));
    EXPECT_EQ(k.CodeType(), bcCode128A);
    EXPECT_EQ(k.BCLen(), 8);
    EXPECT_EQ(k.ReadedBid(), QStringLiteral("K0812345678"));
    // The code type stays until the next type prefix.
    k.SetReadedBid(QStringLiteral("1234"));
    EXPECT_EQ(k.CodeType(), bcCode128A);
    k.SetReadedBid(QStringLiteral("W0412345678"));  // 4 + 3 is not 11: not stripped
    EXPECT_EQ(k.CodeType(), bcCode128A);
    k.SetReadedBid(QStringLiteral("W041234"));
    EXPECT_EQ(k.CodeType(), bcCode_2_5_interleaved);
    EXPECT_EQ(k.BidPrefix(), QStringLiteral("W04"));
    EXPECT_EQ(k.BCFunktion(), bct_JobTicket);
    // A separator in the third place names Code 128 and strips nothing.
    k.SetReadedBid(QStringLiteral("MA.123"));
    EXPECT_EQ(k.CodeType(), bcCode128A);
    EXPECT_EQ(k.BCWert(), QStringLiteral("MA.123"));
    EXPECT_EQ(k.BidPrefix(), QString());
}

TEST(BIDKlassifikation, CustomCheckAndExpectedSetForOneScanOnly)
{
    InstallRanges();
    SetForceBIDCCode(false);
    TBIDKlassifikation k;
    int calls = 0;
    k.SetCustomCheckFkt([&](const QString& v) {
        ++calls;
        return v == u"ABC123";
    });
    k.SetReadedBid(QStringLiteral("ABC123"));  // bct_Custom not expected: the check is not asked
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(k.BCFunktion(), bct_FunktionsTaste);
    k.SetExpectedBCFunctions({bct_Custom, bct_Gasart});
    k.SetReadedBid(QStringLiteral(" ABC123 "));
    EXPECT_EQ(k.BCFunktion(), bct_Custom);
    EXPECT_EQ(k.BCWert(), QStringLiteral("ABC123"));
    EXPECT_TRUE(k.ExpectedBCFunctions().IsEmpty());  // emptied after an early end too
    // Without setting it again, the next scan runs without expectations.
    k.SetReadedBid(QStringLiteral("1000000001"));
    EXPECT_EQ(k.BCFunktion(), bct_Palette);
    k.SetExpectedBCFunktion(bct_Behaelter);
    k.SetReadedBid(QString());
    EXPECT_EQ(k.BCFunktion(), bct_Unknown);
    EXPECT_TRUE(k.ExpectedBCFunctions().IsEmpty());
}

TEST(BIDKlassifikation, ChecksAnswerFalseUntilInstalled)
{
    SetCheckBehaelterPalettenBID(nullptr);
    SetIsPalettenBarcodeFkt(nullptr);
    EXPECT_FALSE(CheckBehaelterPalettenBID(QStringLiteral("40012345678901")));
    EXPECT_FALSE(CheckIsPalettenBarcode(QStringLiteral("PAL1")));
    TBIDKlassifikation k;
    k.SetExpectedBCFunktion(bct_Behaelter);
    k.SetReadedBid(QStringLiteral("40012345678901-3"));
    EXPECT_EQ(k.BCFunktion(), bct_Unknown);
}

TEST(BIDKlassifikation, FunctionTexts)
{
    EXPECT_EQ(BCFunktionToStr(bct_Unknown), QStringLiteral("Unknown"));
    EXPECT_EQ(BCFunktionToStr(bct_Behaelter), QStringLiteral("Cylinder"));
    EXPECT_EQ(BCFunktionToStr(bct_PruefDruck), QStringLiteral("Retest pressure"));
    EXPECT_EQ(BCFunktionToStr(bct_Analysenstelle), QStringLiteral("Analysis Place"));
    EXPECT_EQ(BCFunktionToStr(bct_VentilGewinde), QStringLiteral("VentilGewinde"));
    EXPECT_EQ(BCFunktionToStr(bct_LabelPrinter), QStringLiteral("Label printer"));
    EXPECT_EQ(static_cast<int>(bct_LabelPrinter), 39);
}

}  // namespace
