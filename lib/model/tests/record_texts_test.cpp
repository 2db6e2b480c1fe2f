#include "records/global_texts.h"
#include "records/plavrik_consts.h"
#include "records/typ_str.h"

#include "msg_base_intfs.h"
#include "plavrik_messages.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QPair>

namespace {

// A catalogue that knows a few texts and counts what it is asked.
class TFakeCatalogue : public IMsgBase {
public:
    QMap<QPair<int, int>, QString> Texts;
    QMap<QPair<int, int>, QString> Asked;  // the default passed with each lookup
    QList<QPair<int, QString>> Comments;

    QString XMsgStr(int FormNr, int TextNr, const QString& Default) override
    {
        Asked.insert({FormNr, TextNr}, Default);
        return Texts.value({FormNr, TextNr}, Default);
    }
    void XMsgComment(int FormNr, int, const QString& Default) override { Comments.append({FormNr, Default}); }
    void SendIDToTranslate(int) override {}
    QString FormatMsg(int, int, const QStringList&) override { return QString(); }
};

class RecordTexts : public ::testing::Test {
protected:
    void SetUp() override { SetMsgBase(&Catalogue); }
    void TearDown() override { SetMsgBase(nullptr); }
    TFakeCatalogue Catalogue;
};

TEST_F(RecordTexts, StatusTextsOfTheLetters)
{
    Catalogue.Texts.insert({4, 4}, QStringLiteral("Gesperrt"));
    EXPECT_EQ(StatKZToStr(QStringLiteral("X")), QStringLiteral("Gesperrt"));
    EXPECT_EQ(StatKZToStr(QStringLiteral("x")), QString());
    EXPECT_EQ(StatKZToStr(QString()), QStringLiteral("Checked"));
    EXPECT_EQ(StatKZToStr(QStringLiteral(" ")), QStringLiteral("Checked"));
    EXPECT_EQ(StatKZToStr(TString1(QStringLiteral("C"))), QStringLiteral("Locked (SAP Plavrik)"));
    EXPECT_EQ(StatKZToStr(QStringLiteral("Yes")), QStringLiteral("Locked(hard)")) << "the first character counts";
    EXPECT_TRUE(Catalogue.Asked.contains({4, 23}));
}

TEST_F(RecordTexts, Directions)
{
    struct Case {
        const char* Text;
        bool Out;
    };
    const Case cases[] = {{"Out", true}, {"", true}, {"IN ", true}, {"in", false}, {"In", false}, {"IN", false}};
    for (const Case& c : cases)
        EXPECT_EQ(StringToDirection(QString::fromUtf8(c.Text)), c.Out) << c.Text;
    EXPECT_EQ(DirectionToString(false), QStringLiteral("IN"));
    EXPECT_EQ(DirectionToString(true), QStringLiteral("OUT"));
}

TEST_F(RecordTexts, LookupTableNamesAndEventTagsShareMessage33)
{
    EXPECT_EQ(HTabIDToStr(0), QString());
    EXPECT_EQ(HTabIDToStr(73), QString());
    EXPECT_EQ(HTabIDToStr(72), QString());
    EXPECT_EQ(HTabIDToStr(1), QStringLiteral("Technical status code"));
    EXPECT_EQ(HTabIDToStr(71), QStringLiteral("Unload Equipment"));
    EXPECT_EQ(EventText(31).Txt, QStringLiteral("CYLNOTE"));
    Catalogue.Texts.insert({5, 33}, QStringLiteral("Technischer Status"));
    EXPECT_EQ(HTabIDToStr(1), QStringLiteral("Technischer Status"));
    EXPECT_EQ(EventText(31).Txt, QStringLiteral("Technischer Status"));
}

TEST_F(RecordTexts, EventTags)
{
    EXPECT_EQ(EventText(1).Key, QChar(u'1'));
    EXPECT_EQ(EventText(1).Txt, QStringLiteral("DRUCK"));
    EXPECT_EQ(EventText(22).Key, QChar(u'H'));
    EXPECT_EQ(EventText(22).Txt, QStringLiteral("KEYMANU"));
    Catalogue.Texts.insert({5, 182}, QStringLiteral("VORFUELL"));
    EXPECT_EQ(EventText(32).Txt, QStringLiteral("VORFUELL"));
    EXPECT_EQ(EventText(36).Txt, QStringLiteral("FILLCONTROL"));
    EXPECT_TRUE(EventText(37).Txt.isEmpty());
    EXPECT_TRUE(EventText(0).Key.isNull());
    EXPECT_EQ(AccEventText(3).Txt, QStringLiteral("OUT"));
    EXPECT_EQ(RetestMethodVisualText(), QStringLiteral("VISUAL"));
}

TEST_F(RecordTexts, TranslateRegistersEveryText)
{
    Translate();
    ASSERT_FALSE(Catalogue.Comments.isEmpty());
    EXPECT_EQ(Catalogue.Comments.first(), (QPair<int, QString>(5, QStringLiteral("globals"))));
    for (int nr : {3, 33, 34, 104, 182, 186, 200, 201})
        EXPECT_TRUE(Catalogue.Asked.contains({5, nr})) << nr;
    TranslateTypeTexts();
    EXPECT_EQ(Catalogue.Comments.last(), (QPair<int, QString>(4, QStringLiteral("typedefinition"))));
    for (int nr : {3, 13, 19, 25, 32, 37, 38, 48, 54, 56})
        EXPECT_TRUE(Catalogue.Asked.contains({4, nr})) << nr;
}

TEST_F(RecordTexts, RetestDates)
{
    EXPECT_EQ(FormatPruefdatum(EncodeDate(2024, 3, 5)).Content(), QStringLiteral("202403"));
    EXPECT_EQ(FormatPruefdatum(0).Content(), QString());
    EXPECT_EQ(FormatPruefdatum(1e12).Content(), QString());
    EXPECT_EQ(UnFormatPruefdatum(QStringLiteral("202403")), EncodeDate(2024, 3, 1));
    EXPECT_EQ(UnFormatPruefdatum(QStringLiteral("202413")), 0);
    EXPECT_EQ(UnFormatPruefdatum(QStringLiteral("2024")), 0);
    EXPECT_EQ(DisplayMethodKey(QString()), QStringLiteral("H"));
    EXPECT_EQ(DisplayMethodKey(QStringLiteral("U")), QStringLiteral("U"));
    EXPECT_EQ(GetEvNumFromRetestCode(QString()), 0);
    EXPECT_EQ(GetEvNumFromRetestCode(QStringLiteral("H")), 0);
    EXPECT_EQ(GetEvNumFromRetestCode(QStringLiteral("U")), 1);
    EXPECT_EQ(GetEvNumFromRetestCode(QStringLiteral("V")), 2);
    EXPECT_EQ(GetEvNumFromRetestCode(QStringLiteral("u")), 3);
}

TEST_F(RecordTexts, DefaultDates)
{
    const TDateTime v = EncodeDateTime(2024, 3, 5, 7, 8, 9, 0);
    EXPECT_EQ(DefaultDateToStr(v), QStringLiteral("20240305070809"));
    EXPECT_EQ(StrToDefaultDate(QStringLiteral("20240305070809")), v);
    EXPECT_EQ(DefaultDateToStr(0), QString());
    EXPECT_EQ(StrToDefaultDate(QString()), 0);
    EXPECT_EQ(StrToDefaultDate(QStringLiteral("20240231000000")), 0);
}

TEST_F(RecordTexts, BarcodeFromCylinderId)
{
    EXPECT_EQ(GenBIDAusFlaID(0), QStringLiteral("970000000000"));
    EXPECT_EQ(GenBIDAusFlaID(1234), QStringLiteral("970000001234"));
    EXPECT_EQ(GenBIDAusFlaID(-5), QStringLiteral("9700000000-5"));
}

TEST_F(RecordTexts, ArticleTypes)
{
    for (TArtikelTyp t : {AT_FULL, AT_EMPTY, AT_BOTH, AT_RENTAL, AT_HARDWARE, AT_SERVICE})
        EXPECT_EQ(StrToTArtikelTyp(TArtikelTypToStr(t)), t);
    EXPECT_EQ(StrToTArtikelTyp(QStringLiteral("f")), AT_HARDWARE);
    EXPECT_EQ(StrToTArtikelTyp(QString()), AT_HARDWARE);
}

TEST_F(RecordTexts, EnumerationTexts)
{
    EXPECT_EQ(PalStatusToString(PAL_OPEN, false), QStringLiteral("Pal. open"));
    EXPECT_EQ(PalStatusToString(PAL_CLOSED, true), QStringLiteral("closed"));
    EXPECT_EQ(QCheckStatusToStr(2), QStringLiteral("OK"));
    EXPECT_EQ(QCheckStatusToStr(4), QString());
    EXPECT_EQ(KindFillingApproveToStr(3), QStringLiteral("Manually"));
    EXPECT_EQ(TypeOfBatchCreation2Str(2), QStringLiteral("automatically"));
    EXPECT_EQ(TypeOfBatchCreation2Str(0), QString());
    EXPECT_EQ(FCSProcessToStr(3), QStringLiteral("Fillcheck"));
    EXPECT_EQ(FCSProcessToStr(4), QString());
    EXPECT_EQ(FCSProcessToStr(-1), QString());
    EXPECT_EQ(MEGroupToStr(umVolume), QStringLiteral("Volumne"));
    EXPECT_EQ(FillCheckToStr(FC_ENHANCED), QStringLiteral("enhanced fill-check required"));
    EXPECT_EQ(LimitKindDescription(8), QStringLiteral("OK/not OK (yes/no)"));
    EXPECT_EQ(LimitKindDescription(4), QString());
    EXPECT_EQ(AnaTestFrequencyText(QStringLiteral("L")), QStringLiteral("One cylinder per national batch"));
    EXPECT_EQ(AnaTestFrequencyText(QStringLiteral("X")), QString());
    Catalogue.Texts.insert({393, 123}, QStringLiteral("Pal. abgeräumt"));
    PlavrikMessages::LoadMessages();
    EXPECT_EQ(PalStatusToString(PAL_STRIPPED, false), QStringLiteral("Pal. abgeräumt"));
    SetMsgBase(nullptr);
    PlavrikMessages::LoadMessages();
    EXPECT_EQ(PalStatusToString(PAL_STRIPPED, false), QStringLiteral("Pal. stripped"));
}

TEST(ProcessTypes, SetOperations)
{
    TProcessTypes set;
    EXPECT_TRUE(set.IsEmpty());
    set.Include(PT_MOVEMENT);
    set.Include(PT_BATCH);
    EXPECT_TRUE(set.Contains(PT_MOVEMENT));
    EXPECT_FALSE(set.Contains(PT_ALL));
    set.Exclude(PT_MOVEMENT);
    EXPECT_FALSE(set.Contains(PT_MOVEMENT));
    EXPECT_TRUE(set.Contains(PT_BATCH));
}

}  // namespace
