#include "create_doc.h"

#include "exceptions.h"
#include "gui_test.h"
#include "msg_dlg.h"
#include "msg_table.h"
#include "msg_test_support.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace {

TDocuStru Entry(int FormId, const QString& Comment, const QString& Lines = QString(), const QString& Picture = QString())
{
    TDocuStru e;
    e.dsFormID = FormId;
    e.dsCommentLine = Comment;
    e.dsMsgInfo = Lines;
    e.dsJpegFile = Picture;
    return e;
}

QStringList FormIds(const QList<TDocuStru>& Entries, const QList<int>& Order)
{
    QStringList ids;
    for (int i : Order)
        ids.append(QString::number(Entries[i].dsFormID));
    return ids;
}

// One entry of an OpenDocument file (a ZIP archive), read with unzip.
QByteArray ZipEntry(const QString& Archive, const QString& Entry)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), Archive, Entry});
    unzip.waitForFinished();
    return unzip.readAllStandardOutput();
}

}  // namespace

TEST(CreateDoc, DocumentationLinesWithAndWithoutNumbers)
{
    struct Case {
        int SaveMode, SubWidth;
        QString Line;
    };
    const Case cases[] = {
        {3, 2, QStringLiteral("007\t001203\tL \tName:")},
        {1, 3, QStringLiteral("007\t0012003\tL \tName:")},
        {2, 2, QStringLiteral("   \t      \tL \tName:")},
        {0, 3, QStringLiteral("   \t       \tL \tName:")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CreateMsgFileStrTranslated(7, 12, 3, u'L', QStringLiteral("Name:"), c.SaveMode, c.SubWidth), c.Line)
            << c.SaveMode << " " << c.SubWidth;
}

TEST(CreateDoc, ChaptersOrderedByBracketTextThenFormNumber)
{
    QList<TDocuStru> entries = {
        Entry(0, QString()),                                    // a class whose comment never came
        Entry(300, QStringLiteral("=========Filling")),
        Entry(41, QStringLiteral("====[A10] Cylinder list")),
        Entry(12, QStringLiteral("=======Customers")),
        Entry(77, QStringLiteral("=====[a02] Plants")),
        Entry(521, QStringLiteral("==Standard Strings")),
        Entry(503, QStringLiteral("==standard messagedialog")),
    };
    const QList<int> order = DocuOrder(entries);
    EXPECT_EQ(FormIds(entries, order), (QStringList{"77", "41", "12", "300", "503", "521"}));
    EXPECT_EQ(entries[2].dsOrdnungsZahl, QStringLiteral("A10"));
    EXPECT_EQ(entries[1].dsOrdnungsZahl, QStringLiteral("ZZZZ"));
    EXPECT_EQ(DocuOrderingText(QStringLiteral("x] [y")), QString());
    EXPECT_EQ(DocuHeading(entries[2]), QStringLiteral("041\t[a10] cylinder list"));
    EXPECT_EQ(DocuHeading(entries[1]), QStringLiteral("300\tFilling"));
}

TEST(CreateDoc, DocumentHasHeadingPictureLinesAndOnePageBreakPerChapter)
{
    QTemporaryDir dir;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString jpeg = SaveFormPicture(picture, dir.path(), 3);
    ASSERT_EQ(QFileInfo(jpeg).fileName(), QStringLiteral("_tmp-3.jpg"));
    QList<TDocuStru> entries = {
        Entry(41, QStringLiteral("====Cylinder list"), QStringLiteral("041\t000100\t_ \t====Cylinder list\r\n041\t000200\tF \tCylinders\r\n"), jpeg),
        Entry(521, QStringLiteral("==Standard Strings"), QStringLiteral("521\t000100\tT \tYes")),
    };
    QTextDocument doc;
    BuildMsgDocument(doc, entries, QString());
    int pageBreaks = 0;
    int images = 0;
    QStringList headings, lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            ++pageBreaks;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isImageFormat()) {
                ++images;
                continue;
            }
            const QString text = f.text().trimmed();
            if (text.isEmpty())
                continue;
            if (f.charFormat().fontWeight() == QFont::Bold) {
                EXPECT_EQ(f.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("MS Sans Serif")});
                EXPECT_EQ(f.charFormat().fontPointSize(), 12);
                headings.append(text);
            } else {
                EXPECT_EQ(f.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Courier new")});
                EXPECT_EQ(f.charFormat().fontPointSize(), 8);
                lines.append(f.text());
            }
        }
    }
    EXPECT_EQ(headings, (QStringList{QStringLiteral("041\tCylinder list"), QStringLiteral("521\tStandard strings")}));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("041\t000100\t_ \t====Cylinder list"), QStringLiteral("041\t000200\tF \tCylinders"),
                                  QStringLiteral("521\t000100\tT \tYes")}));
    EXPECT_EQ(images, 1);
    EXPECT_EQ(pageBreaks, 2);
}

TEST(CreateDoc, WritesAnOpenDocumentTextOrOpensATemporaryOne)
{
    QTemporaryDir dir;
    QImage picture(30, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QList<TDocuStru> entries = {Entry(41, QStringLiteral("====Cylinder list"), QStringLiteral("041\t000200\tF \tCylinders"),
                                      SaveFormPicture(picture, dir.path(), 0))};
    TCreateDocSettings settings;
    settings.SaveTo = dir.filePath(QStringLiteral("texts.odt"));
    QStringList opened;
    const auto open = [&](const QString& f) { opened.append(f); };
    EXPECT_EQ(WriteMsgDocument(entries, settings, open), settings.SaveTo);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(ZipEntry(settings.SaveTo, QStringLiteral("mimetype")), QByteArray("application/vnd.oasis.opendocument.text"));
    const QByteArray content = ZipEntry(settings.SaveTo, QStringLiteral("content.xml"));
    EXPECT_TRUE(content.contains("Cylinders"));
    EXPECT_TRUE(content.contains("draw:image"));
    EXPECT_TRUE(content.contains("break-before=\"page\"") || ZipEntry(settings.SaveTo, QStringLiteral("styles.xml")).contains("break-before=\"page\""))
        << content.toStdString();

    // A place that cannot be written: the document is opened from a temporary file instead.
    settings.SaveTo = dir.filePath(QStringLiteral("no/such/folder/texts.odt"));
    const QString written = WriteMsgDocument(entries, settings, open);
    ASSERT_EQ(opened, QStringList{written});
    EXPECT_TRUE(written.endsWith(u".odt"));
    EXPECT_TRUE(ZipEntry(written, QStringLiteral("content.xml")).contains("Cylinders"));
    QFile::remove(written);
}

TEST(CreateDoc, TemplateStartsTheDocumentAndAMissingOneIsSkipped)
{
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("template.html"));
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<p>Translation guide</p>");
    f.close();
    QList<TDocuStru> entries = {Entry(41, QStringLiteral("====Cylinder list"))};
    QTextDocument doc;
    BuildMsgDocument(doc, entries, html);
    EXPECT_TRUE(doc.toPlainText().startsWith(u"Translation guide"));
    QTextDocument plain;
    BuildMsgDocument(plain, entries, dir.filePath(QStringLiteral("missing.html")));
    EXPECT_TRUE(plain.toPlainText().startsWith(u"041"));
}

TEST(CreateDoc, FormPictureHasAOnePixelFrameOfTheBackground)
{
    QWidget form;
    form.resize(100, 50);
    QPalette pal = form.palette();
    pal.setColor(QPalette::Window, Qt::green);
    form.setPalette(pal);
    form.setAutoFillBackground(true);
    auto* label = new QLabel(QStringLiteral("x"), &form);
    label->setGeometry(0, 0, 100, 50);
    label->setAutoFillBackground(true);
    QPalette lp = label->palette();
    lp.setColor(QPalette::Window, Qt::red);
    label->setPalette(lp);
    const QImage img = FormPicture(&form);
    EXPECT_EQ(img.size(), QSize(102, 52));
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(Qt::green));
    EXPECT_EQ(QColor(img.pixel(101, 51)), QColor(Qt::green));
    EXPECT_EQ(QColor(img.pixel(1, 1)), QColor(Qt::red));
}

namespace {

// A translatable window of the sample program.
class TSampleForm : public QWidget, public IMsgTrans {
public:
    TSampleForm()
    {
        label = new QLabel(QStringLiteral("Name:"), this);
        label->setObjectName(QStringLiteral("lbName"));
        setWindowTitle(QStringLiteral("Sample"));
        resize(200, 80);
        LoadMessages();
    }
    void LoadMessages() override
    {
        DMMsg()->XMsgComment(600, 1, QStringLiteral("[A10] Sample form"));
        DMMsg()->XMsgForm(600, 2, this);
        DMMsg()->XMsgLabel(600, 3, label);
        DMMsg()->XMsgStr(521, 1, QStringLiteral("Yes"));  // shared text: not in this chapter
    }
    QLabel* label;
};

// A data module of the sample program.
class TSampleModule : public QObject, public IMsgTrans {
public:
    TSampleModule() { LoadMessages(); }
    void LoadMessages() override
    {
        DMMsg()->XMsgComment(601, 1, QStringLiteral("[A02] Sample module"));
        DMMsg()->XMsgStr(601, 2, QStringLiteral("Cylinder not found"));
    }
};

class TBrokenForm : public QWidget, public IMsgTrans {
public:
    TBrokenForm() { throw EConvertError(QStringLiteral("cannot build")); }
    void LoadMessages() override {}
};

using MsgCreateTest = CatalogueTest;

}  // namespace

TEST_F(MsgCreateTest, CollectsEveryClassAndWritesTheDocumentation)
{
    WriteFile(IniPath(), "[CREATEDOC]\r\nActive=1\r\nSaveTo=texts.odt\r\nSaveMode=3\r\n");
    RegisterMsgClass<TSampleForm>(QStringLiteral("TSampleForm"));
    RegisterMsgClass<TBrokenForm>(QStringLiteral("TBrokenForm"));
    RegisterMsgClass<TSampleModule>(QStringLiteral("TSampleModule"));
    auto m = Create();
    m->SetAutoCreate(false);
    QStringList log;
    QStringList opened;
    MsgCreate(*m, &log, [&](const QString& f) { opened.append(f); });

    EXPECT_TRUE(m->AutoCreate());
    EXPECT_FALSE(MsgCreateRunning());
    EXPECT_FALSE(m->OnLookupDone);
    EXPECT_TRUE(StdDialogsTranslated());
    EXPECT_TRUE(log.contains(QStringLiteral("ERROR - MsgCreate: TBrokenForm - EConvertError - cannot build")))
        << log.join(u'|').toStdString();
    // The texts of every class were asked for and are stored at the end.
    m->ApplyAutocreate();
    EXPECT_EQ(m->Table().GetFormLines(600).size(), 3);
    EXPECT_EQ(m->Table().GetFormLines(601).size(), 2);
    EXPECT_FALSE(m->Table().GetFormLines(503).isEmpty());

    const QString odt = dir.filePath(QStringLiteral("texts.odt"));
    EXPECT_TRUE(opened.isEmpty());
    const QString content = QString::fromUtf8(ZipEntry(odt, QStringLiteral("content.xml")));
    ASSERT_FALSE(content.isEmpty());
    // Chapters: the module ([A02]) before the window ([A10]), then the standard texts.
    const qsizetype module = content.indexOf(u"[a02] sample module");
    const qsizetype form = content.indexOf(u"[a10] sample form");
    const qsizetype std521 = content.indexOf(u"521<text:tab/>000100");
    ASSERT_GE(module, 0);
    ASSERT_GE(form, 0);
    EXPECT_LT(module, form);
    EXPECT_LT(form, std521);
    EXPECT_TRUE(content.contains(u"600<text:tab/>000300<text:tab/>L <text:tab/>Name:"));
    EXPECT_TRUE(content.contains(u"601<text:tab/>000200<text:tab/>T <text:tab/>Cylinder not found"));
    EXPECT_TRUE(content.contains(u"503<text:tab/>000300<text:tab/>T <text:tab/>Error"));
    EXPECT_EQ(content.count(u"<draw:image"), 1);  // the window's picture only
    EXPECT_FALSE(content.contains(u"TBrokenForm"));
}

TEST_F(MsgCreateTest, WithoutDocumentationOnlyTheTextsAreCollected)
{
    RegisterMsgClass<TSampleModule>(QStringLiteral("TSampleModule"));
    auto m = Create();
    QStringList opened;
    MsgCreate(*m, nullptr, [&](const QString& f) { opened.append(f); });
    m->ApplyAutocreate();
    EXPECT_EQ(m->Table().GetFormLines(601).size(), 2);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.odt")}).isEmpty());
}
