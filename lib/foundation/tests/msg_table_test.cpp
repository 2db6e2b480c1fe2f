#include "exceptions.h"
#include "msg_file.h"
#include "msg_table.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

QByteArray ReadRaw(const QString& Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteRaw(const QString& Path, const QByteArray& Bytes)
{
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
}

// A table loaded from message-file lines.
class MsgTableTest : public ::testing::Test {
protected:
    void Load(const QStringList& Lines) { table.LoadMessages(Lines); }
    QString Path(const QString& Name) const { return dir.filePath(Name); }

    QTemporaryDir dir;
    TMessageTranslate table;
};

// --- the line format -------------------------------------------------------------------

struct LineCase {
    const char16_t* Line;
    int SubWidth;
    bool Ok;
    int MainID, CabID, SubID;
    QChar Kind;
    bool New;
    const char16_t* Text;
};

TEST(MsgLine, StrToMsgLineReadsTheLinksLines)
{
    const LineCase cases[] = {
        {u"515\t000300\tB\t&OK", 2, true, 515, 3, 0, u'B', false, u"&OK"},
        {u"7\t001203\tT*\tA\tB", 2, true, 7, 12, 3, u'T', true, u"A\tB"},      // further TABs stay in the text
        {u"7\t0012003\tL\tlong", 3, true, 7, 12, 3, u'L', false, u"long"},
        {u"7\t001200\tL\tshort in long", 3, true, 7, 12, 0, u'L', false, u"short in long"},  // "00" always fits
        {u"7\t001203\t\tno kind", 2, true, 7, 12, 3, u' ', false, u"no kind"},
        {u"x7\t0a012b03\tT\tlenient", 2, false, 0, 0, 0, u' ', false, u""},    // sub part "2b03" is 4 wide
        {u"7\t0012003\tT\twrong width", 2, false, 0, 0, 0, u' ', false, u""},
        {u"7\t00120\tT\ttoo short", 2, false, 0, 0, 0, u' ', false, u""},
        {u"7\t001203\tT", 2, false, 0, 0, 0, u' ', false, u""},                  // three fields
        {u"", 2, false, 0, 0, 0, u' ', false, u""},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Line).toStdString());
        TMsgLine line;
        ASSERT_EQ(TMsgLine::StrToMsgLine(QString::fromUtf16(c.Line), c.SubWidth, line), c.Ok);
        if (!c.Ok)
            continue;
        EXPECT_EQ(line.ml_MainID, c.MainID);
        EXPECT_EQ(line.ml_CabID, c.CabID);
        EXPECT_EQ(line.ml_SubId, c.SubID);
        EXPECT_EQ(line.ml_Kind, c.Kind);
        EXPECT_EQ(line.ml_New, c.New);
        EXPECT_EQ(line.ml_Msg, QString::fromUtf16(c.Text));
    }
}

TEST(MsgLine, MsgLineToStrPadsNumbersAndMarksNewLines)
{
    TMsgLine line;
    line.ml_MainID = 7;
    line.ml_CabID = 12;
    line.ml_SubId = 3;
    line.ml_Kind = u'T';
    line.ml_Msg = u"Text"_qs;
    EXPECT_EQ(line.MsgLineToStr(2), u"007\t001203\tT\tText"_qs);
    line.ml_New = true;
    EXPECT_EQ(line.MsgLineToStr(3), u"007\t0012003\tT*\tText"_qs);
    line.ml_MainID = 1234;
    EXPECT_EQ(line.MsgLineToStr(2).left(5), u"1234\t"_qs);
}

// --- reading the file into the table ---------------------------------------------------

TEST_F(MsgTableTest, LoadSkipsIncompleteLinesReadsLenientlyAndSorts)
{
    Load({
        u"515\t000300\tB\t&OK"_qs,
        u"000\t000100\tT\tform 0"_qs,
        u"515\t000000\tT\ttext 0"_qs,
        u"515\t000400\tT\t"_qs,
        u"5x15\t00a1201\tL*\tlenient"_qs,  // 7 wide: long sub-numbers; only "-" and digits count
        u"100\t000101\tT\tfirst"_qs,
    });
    const TArrayMsgLine list = table.MsgList();
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0).MsgLineToStr(2), u"100\t000101\tT\tfirst"_qs);
    EXPECT_EQ(list.Items(1).MsgLineToStr(3), u"515\t0001201\tL\tlenient"_qs);  // the new-mark of a file is not taken over
    EXPECT_EQ(list.Items(2).ml_Msg, u"&OK"_qs);
    EXPECT_FALSE(table.LongSubID());       // the last line decides: 6 characters
}

TEST_F(MsgTableTest, TheLastLineDecidesTheSubNumberWidth)
{
    Load({u"515\t000300\tB\t&OK"_qs, u"515\t0004001\tT\tfour-one"_qs});
    EXPECT_TRUE(table.LongSubID());
    EXPECT_EQ(table.StellenSub(), 3);
    EXPECT_EQ(table.XMsgStrSub(515, 4, 1, u"x"_qs), u"four-one"_qs);
    // The earlier short line was read with the short divisor.
    EXPECT_EQ(table.XMsgStrSub(515, 3, 0, u"x"_qs), u"&OK"_qs);
}

// --- the message file ------------------------------------------------------------------

TEST_F(MsgTableTest, FileRoundTripKeepsNonLatinTextsAndBytes)
{
    const QByteArray content = QByteArray("\xEF\xBB\xBF")
                             + u"007\t001203\tT\tЗаправка баллона\r\n"
                               "393\t000101\tT\tΑπαγορεύεται\r\n"
                               "515\t000300\tB\t&ตกลง\r\n"
                               "515\t000400\tL\t充填 🚀\r\n"_qs.toUtf8();
    WriteRaw(Path(u"a.MSG"_qs), content);
    QStringList lines;
    TMsgFileEncoding encoding = TMsgFileEncoding::Windows1252;
    ASSERT_TRUE(ReadMessageFile(Path(u"a.MSG"_qs), lines, encoding));
    EXPECT_EQ(encoding, TMsgFileEncoding::Utf8Bom);
    Load(lines);
    EXPECT_EQ(table.XMsgStr(7, 12, u"x"_qs), u"x"_qs);  // sub-number 3, not 0
    EXPECT_EQ(table.XMsgStrSub(7, 12, 3, u"Filling"_qs), u"Заправка баллона"_qs);
    EXPECT_EQ(table.XMsgStr(515, 4, u"Filling"_qs), u"充填 🚀"_qs);
    table.SetAnyAdd(true);
    table.ApplyAutocreate();
    // Save writes the table (with the pending text from the first lookup) in the file's encoding.
    QString error;
    ASSERT_TRUE(table.Save(Path(u"b.MSG"_qs), encoding, error)) << error.toStdString();
    EXPECT_EQ(ReadRaw(Path(u"b.MSG"_qs)), QByteArray("\xEF\xBB\xBF") + u"007\t001200\tT*\tx\r\n"_qs.toUtf8() + content.mid(3));
}

TEST_F(MsgTableTest, FileEncodingsAreKeptOnRewrite)
{
    struct EncodingCase {
        const char* Name;
        QByteArray Bytes;
        TMsgFileEncoding Encoding;
    };
    QStringEncoder utf16le(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QStringEncoder utf16be(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    const QString text = u"515\t000300\tB\tÜbernehmen €\r\n"_qs;
    const EncodingCase cases[] = {
        {"windows-1252", QByteArray("515\t000300\tB\t\xDC" "bernehmen \x80\r\n"), TMsgFileEncoding::Windows1252},
        {"utf-8", text.toUtf8(), TMsgFileEncoding::Utf8},
        {"utf-16le", utf16le.encode(text), TMsgFileEncoding::Utf16LE},
        {"utf-16be", utf16be.encode(text), TMsgFileEncoding::Utf16BE},
    };
    for (const EncodingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = Path(QString::fromLatin1(c.Name));
        WriteRaw(path, c.Bytes);
        QStringList lines;
        TMsgFileEncoding encoding = TMsgFileEncoding::Utf8Bom;
        ASSERT_TRUE(ReadMessageFile(path, lines, encoding));
        EXPECT_EQ(encoding, c.Encoding);
        TMessageTranslate t;
        t.LoadMessages(lines);
        EXPECT_EQ(t.XMsgStr(515, 3, u"Apply"_qs), u"Übernehmen €"_qs);
        QString error;
        ASSERT_TRUE(t.Save(path, encoding, error));
        EXPECT_EQ(ReadRaw(path), c.Bytes);
    }
}

TEST_F(MsgTableTest, LongSubNumbersAreWrittenWithThreeDigits)
{
    Load({u"515\t0003000\tB\t&OK"_qs, u"515\t0003012\tB\tHint"_qs});
    QString error;
    ASSERT_TRUE(table.Save(Path(u"l.MSG"_qs), TMsgFileEncoding::Utf8, error));
    EXPECT_EQ(ReadRaw(Path(u"l.MSG"_qs)), QByteArray("515\t0003000\tB\t&OK\r\n515\t0003012\tB\tHint\r\n"));
}

TEST_F(MsgTableTest, AFailedSaveKeepsTheChangesPending)
{
    WriteRaw(Path(u"file"_qs), "x");
    table.XMsgStr(1, 1, u"One"_qs);
    QString error;
    EXPECT_FALSE(table.Save(Path(u"file/sub/x.MSG"_qs), TMsgFileEncoding::Utf8Bom, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(table.AnyAdd());
    EXPECT_EQ(ReadRaw(Path(u"file"_qs)), QByteArray("x"));
    ASSERT_TRUE(table.Save(Path(u"ok.MSG"_qs), TMsgFileEncoding::Utf8, error));
    EXPECT_FALSE(table.AnyAdd());
    EXPECT_EQ(ReadRaw(Path(u"ok.MSG"_qs)), QByteArray("001\t000100\tT*\tOne\r\n"));
}

// --- lookups ---------------------------------------------------------------------------

TEST_F(MsgTableTest, LookupGivesTheTranslationOrTheDefaultAndCollectsMissingTexts)
{
    Load({u"515\t000300\tB\t&Übernehmen"_qs});
    EXPECT_EQ(table.XMsg(515, 3, 0, u'B', u"&OK"_qs), u"&Übernehmen"_qs);
    EXPECT_FALSE(table.AnyAdd());
    EXPECT_EQ(table.MsgList().Items(0).ml_MsgOriginal, u"&OK"_qs);  // the default is learnt

    EXPECT_EQ(table.XMsg(515, 4, 1, u'L', u"Cancel"_qs), u"Cancel"_qs);
    EXPECT_EQ(table.XMsg(515, 4, 1, u'L', u"Cancel"_qs), u"Cancel"_qs);  // asked twice, pending once
    EXPECT_EQ(table.XMsg(515, 5, 0, u'L', QString()), QString());        // empty default: nothing pending
    EXPECT_TRUE(table.AnyAdd());
    EXPECT_EQ(table.PendingCount(), 1);
    EXPECT_TRUE(table.GetFormLines(515).size() == 1);  // pending texts are not in the table yet

    table.ApplyAutocreate();
    EXPECT_EQ(table.PendingCount(), 0);
    EXPECT_EQ(table.GetFormLines(515), (QStringList{u"515\t000300\tB\t&Übernehmen"_qs, u"515\t000401\tL*\tCancel"_qs}));
    EXPECT_EQ(table.XMsg(515, 4, 1, u'L', u"Other"_qs), u"Cancel"_qs);
}

TEST_F(MsgTableTest, NumbersCompareAsTheTableStoresThem)
{
    Load({u"515\t000300\tB\t&OK"_qs});
    EXPECT_EQ(table.XMsgStrSub(515 + 65536, 3, 256, u"x"_qs), u"&OK"_qs);
}

TEST_F(MsgTableTest, LinesOptionPrefixesFoundTextsWithTheirIndex)
{
    Load({u"100\t000100\tT\tA"_qs, u"100\t000200\tT\tB"_qs});
    table.SetLines(true);
    EXPECT_EQ(table.XMsgStr(100, 2, u"b"_qs), u"1 B"_qs);
    EXPECT_EQ(table.XMsgStr(100, 3, u"c"_qs), u"c"_qs);
}

TEST_F(MsgTableTest, StringListsTakeExtraEntriesOfTheFile)
{
    Load({u"200\t000500\tT\tEins"_qs, u"200\t000502\tT\tDrei"_qs, u"200\t000503\tT\tVier"_qs});
    QStringList list{u"One"_qs, u"Two"_qs, u"Three"_qs};
    table.XMsgStrList(200, 5, list);
    EXPECT_EQ(list, (QStringList{u"Eins"_qs, u"Two"_qs, u"Drei"_qs, u"Vier"_qs}));
    EXPECT_EQ(table.PendingCount(), 1);  // "Two"
}

TEST_F(MsgTableTest, StringListSearchEndsAtTheLastSubNumber)
{
    QStringList lines;
    for (int sub = 0; sub < 256; ++sub)
        lines.append(u"200\t0005"_qs + QString::number(sub).rightJustified(3, u'0') + u"\tT\tt"_qs + QString::number(sub));
    Load(lines);
    QStringList list;
    table.XMsgStrList(200, 5, list);
    EXPECT_EQ(list.size(), 256);
    EXPECT_EQ(list.last(), u"t255"_qs);
}

TEST_F(MsgTableTest, CommentsArePaddedWithEqualSigns)
{
    table.XMsgComment(393, 0, u"Plavrik"_qs);
    EXPECT_EQ(TMessageTranslate::CommentDefault(u"Plavrik"_qs), QString(54, u'=') + u"Plavrik"_qs);
    EXPECT_EQ(TMessageTranslate::CommentDefault(QString(61, u'x')), QString(61, u'x'));
    table.ApplyAutocreate();
    EXPECT_EQ(table.MsgList().Items(0).ml_Kind, u'_');
    EXPECT_EQ(table.GetFormEntries(false), QStringList{u"393 Plavrik"_qs});
}

TEST_F(MsgTableTest, FormEntriesNameTheFormsAndTheirComments)
{
    Load({u"007\t000100\t_\t=====Seven"_qs, u"007\t000200\tT\tx"_qs, u"010\t000100\t_\t==="_qs,
          u"020\t000100\tT\ty"_qs});
    EXPECT_EQ(table.GetFormEntries(false), (QStringList{u"007 Seven"_qs, u"010 ==="_qs, u"020"_qs}));
    EXPECT_TRUE(table.GetFormEntries(true).isEmpty());
    table.XMsgStr(10, 5, u"new"_qs);
    table.ApplyAutocreate();
    EXPECT_EQ(table.GetFormEntries(true), QStringList{u"010 ==="_qs});
    EXPECT_TRUE(table.GetFormLines(99).isEmpty());
}

TEST_F(MsgTableTest, ReplaceLineChangesOnlyKnownAddresses)
{
    Load({u"515\t000300\tB\t&OK"_qs});
    TMsgLine line;
    ASSERT_TRUE(TMsgLine::StrToMsgLine(u"515\t000400\tB*\tNew"_qs, 2, line));
    EXPECT_FALSE(table.ReplaceLine(line));
    EXPECT_FALSE(table.AnyAdd());
    ASSERT_TRUE(TMsgLine::StrToMsgLine(u"515\t000300\tB*\t&Ja"_qs, 2, line));
    EXPECT_TRUE(table.ReplaceLine(line));
    EXPECT_TRUE(table.AnyAdd());
    EXPECT_EQ(table.GetFormLines(515), QStringList{u"515\t000300\tB\t&Ja"_qs});
}

// --- formatting ------------------------------------------------------------------------

TEST_F(MsgTableTest, FormatMsgFallsBackToTheDefaultWhenTheTranslationDoesNotFit)
{
    Load({u"393\t013800\tT\tMax. Menge: %d Stück"_qs, u"393\t001600\tT\tVon %s bis %s: %s"_qs});
    table.XMsgStr(393, 138, u"Max. amount for pallet: %d"_qs);
    table.XMsgStr(393, 16, u"Analysing Query %0d of %1d..."_qs);
    EXPECT_EQ(table.FormatMsg(393, 138, {u"12"_qs}), u"Max. Menge: 12 Stück"_qs);
    EXPECT_EQ(table.FormatMsg(393, 16, {u"1"_qs, u"2"_qs}), u"Analysing Query 1 of 2..."_qs);
    EXPECT_EQ(table.FormatMsg(393, 999, {}), QString());  // not registered

    // A text registered just now is merged before formatting.
    table.XMsgStr(393, 20, u"%s is mandatory!"_qs);
    EXPECT_EQ(table.FormatMsg(393, 20, {u"Barcode"_qs}), u"Barcode is mandatory!"_qs);

    // A faulty default reaches the caller.
    table.XMsgStr(393, 21, u"%d records"_qs);
    EXPECT_THROW(table.FormatMsg(393, 21, {u"many"_qs}), EConvertError);
}

// --- threads ---------------------------------------------------------------------------

TEST_F(MsgTableTest, LookupsFromManyThreadsCollectEachMissingTextOnce)
{
    Load({u"100\t000100\tT\tknown"_qs});
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this] {
            for (int i = 0; i < 500; ++i) {
                EXPECT_EQ(table.XMsgStr(100, 1, u"k"_qs), u"known"_qs);
                table.XMsgStr(100, 2 + i % 50, u"missing"_qs);
            }
        });
    for (int i = 0; i < 200; ++i)
        table.ApplyAutocreate();
    for (std::thread& t : threads)
        t.join();
    table.ApplyAutocreate();
    EXPECT_EQ(table.GetFormLines(100).size(), 51);
}

// --- the class register ----------------------------------------------------------------

class TTextsOfA : public IMsgCreate {
public:
    void MsgCreate(TMessageTranslate& Table) override { Table.XMsgStr(900, 1, u"From A"_qs); }
};

class TFailingTexts : public IMsgCreate {
public:
    void MsgCreate(TMessageTranslate&) override { throw EConvertError(u"broken"_qs); }
};

class TTextsOfB : public IMsgCreate, public IMsgTrans {
public:
    void MsgCreate(TMessageTranslate& Table) override { Table.XMsgStr(900, 2, u"From B"_qs); }
    void LoadMessages() override {}
};

TEST_F(MsgTableTest, MsgCreateAsksEveryRegisteredClassAndGoesOnAfterErrors)
{
    RegisterMsgClass<TTextsOfA>(u"TTextsOfA"_qs);
    RegisterMsgClass<TFailingTexts>(u"TFailingTexts"_qs);
    RegisterMsgClass<TTextsOfB>(u"TTextsOfB"_qs, [] { return std::make_unique<TTextsOfB>(); });
    RegisterMsgClass<TTextsOfA>(u"TTextsOfA"_qs);  // registered once
    int count = 0;
    for (const TMsgClass& c : TMessageTranslate::RegisteredMsgClasses())
        count += c.ClassName == u"TTextsOfA"_qs;
    EXPECT_EQ(count, 1);

    QStringList log;
    table.MsgCreate(&log);
    table.ApplyAutocreate();
    EXPECT_EQ(table.GetFormLines(900), (QStringList{u"900\t000100\tT*\tFrom A"_qs, u"900\t000200\tT*\tFrom B"_qs}));
    EXPECT_TRUE(log.contains(u"ERROR - MsgCreate: TFailingTexts - EConvertError - broken"_qs)) << log.join(u'|').toStdString();

    EXPECT_FALSE(table.MsgClassLoaded(u"TTextsOfA"_qs));
    EXPECT_TRUE(table.MsgClassLoaded(u"TTextsOfA"_qs));
    Load({});
    EXPECT_FALSE(table.MsgClassLoaded(u"TTextsOfA"_qs));  // loading a file starts over
}

}  // namespace
