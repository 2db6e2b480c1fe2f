#include "create_doc.h"

#include "conversions.h"
#include "error_log.h"
#include "exceptions.h"
#include "msg_dlg.h"
#include "msg_table.h"
#include "text_file.h"
#include "tools.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <mutex>
#include <optional>

namespace {

constexpr int OrderingWidth = 20;

QTextCharFormat HeadingFormat()
{
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("MS Sans Serif")});
    f.setFontWeight(QFont::Bold);
    f.setFontPointSize(12);
    return f;
}

QTextCharFormat LinesFormat()
{
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Courier new")});
    f.setFontWeight(QFont::Normal);
    f.setFontPointSize(8);
    return f;
}

// Reads a template into the document; false with the reason when it cannot.
bool LoadTemplate(QTextDocument& Doc, const QString& Template, QString& Reason)
{
    const QString suffix = QFileInfo(Template).suffix().toLower();
    QString text;
    TTextEncoding encoding;
    if (!ReadTextFile(Template, text, encoding)) {
        Reason = QStringLiteral("cannot read ") + Template;
        return false;
    }
    if (suffix == u"htm" || suffix == u"html")
        Doc.setHtml(text);
    else if (suffix == u"md")
        Doc.setMarkdown(text);
    else if (suffix == u"txt")
        Doc.setPlainText(text);
    else {
        Reason = QStringLiteral("template of an unknown kind (HTML, Markdown or text expected): ") + Template;
        return false;
    }
    return true;
}

void OpenWithDesktop(const QString& FileName)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(FileName));
}

// A new, uniquely named file in the temporary folder (never one that exists already).
QString NewTemporaryFile(const QString& Pattern)
{
    QTemporaryFile f(QDir(XTempDir()).filePath(Pattern));
    f.setAutoRemove(false);
    if (!f.open())
        return QString();
    return f.fileName();
}

// Writes through a temporary file that is renamed into place, so that a failed write never
// leaves half a document under the name.
bool WriteOdt(QTextDocument& Doc, const QString& FileName, QString& Reason)
{
    QBuffer buffer;
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&Doc)) {
        Reason = QStringLiteral("the document could not be made");
        return false;
    }
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(buffer.data()) != buffer.data().size() || !file.commit()) {
        Reason = file.errorString();
        return false;
    }
    return true;
}

// The documentation being collected during a creation run: the chapters, the current one and
// the lines of the texts asked for since it started.
class TDocCollector {
public:
    TDocCollector(int SaveMode, int SubWidth) : FSaveMode(SaveMode), FSubWidth(SubWidth) {}

    void NewEntry(int FormId)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        TDocuStru e;
        e.dsFormID = FormId;
        Entries.append(e);
        Current = int(Entries.size()) - 1;
    }
    // Drops the entry started last (it belonged to a class without window).
    void DropEntry(int Previous)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        Entries.removeLast();
        Current = Previous;
        FLines.clear();
        FSeen.clear();
    }
    // The collected lines become the current entry's texts.
    void Take()
    {
        const std::lock_guard<std::mutex> lock(FLock);
        if (Current >= 0)
            Entries[Current].dsMsgInfo = FLines.join(QStringLiteral("\r\n"));
        FLines.clear();
        FSeen.clear();
    }
    bool Collected()
    {
        const std::lock_guard<std::mutex> lock(FLock);
        return !FLines.isEmpty();
    }
    void SetPicture(const QString& File)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        if (Current >= 0)
            Entries[Current].dsJpegFile = File;
    }
    // One answered lookup: the first comment names the current chapter; the texts of its form
    // number become its lines (each address once).
    void Lookup(int FormId, int CapId, int SubID, QChar Kind, const QString& Text)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        if (Current < 0)
            return;
        TDocuStru& e = Entries[Current];
        if (Kind == u'_' && e.dsFormID == 0) {
            e.dsFormID = FormId;
            e.dsCommentLine = Text;
            return;
        }
        if (e.dsFormID != FormId)
            return;
        const quint64 key = (quint64(quint16(FormId)) << 32) | (quint64(quint16(CapId)) << 16) | quint8(SubID);
        if (FSeen.contains(key))
            return;
        FSeen.insert(key);
        FLines.append(CreateMsgFileStrTranslated(FormId, CapId, SubID, Kind, Text, FSaveMode, FSubWidth));
    }

    QList<TDocuStru> Entries;
    int Current = -1;

private:
    std::mutex FLock;
    int FSaveMode;
    int FSubWidth;
    QStringList FLines;
    QSet<quint64> FSeen;
};

// Ends the run's state however the run ends.
class TMsgCreateScope {
public:
    explicit TMsgCreateScope(TDMMsg& Msg) : FMsg(Msg) { SetMsgCreateRunning(true); }
    ~TMsgCreateScope()
    {
        FMsg.OnLookupDone = nullptr;
        SetMsgCreateRunning(false);
    }
    TMsgCreateScope(const TMsgCreateScope&) = delete;
    TMsgCreateScope& operator=(const TMsgCreateScope&) = delete;

private:
    TDMMsg& FMsg;
};

}  // namespace

QString CreateMsgFileStrTranslated(int FormId, int CapId, int SubId, QChar Kind, const QString& Text, int SaveMode,
                                   int SubWidth)
{
    const QString tab = QStringLiteral("\t");
    if (SaveMode & 1)
        return itoasub(FormId, 3, u'0') + tab + itoasub(CapId, 4, u'0') + itoasub(SubId, SubWidth, u'0') + tab + Kind + u' ' + tab + Text;
    return QString(3, u' ') + tab + QString(4 + SubWidth, u' ') + tab + Kind + u' ' + tab + Text;
}

QString DocuOrderingText(const QString& Comment)
{
    const qsizetype open = Comment.indexOf(u'[');
    const qsizetype close = Comment.indexOf(u']');
    if (open < 0 || close < 0)
        return QStringLiteral("ZZZZ");
    if (close < open)
        return QString();
    return Comment.mid(open + 1, close - open - 1);
}

QList<int> DocuOrder(QList<TDocuStru>& Entries)
{
    QList<std::pair<QString, int>> keys;
    for (int i = 0; i < Entries.size(); ++i) {
        TDocuStru& e = Entries[i];
        e.dsOrdnungsZahl = DocuOrderingText(e.dsCommentLine);
        const QString key = e.dsOrdnungsZahl.left(OrderingWidth).leftJustified(OrderingWidth, u' ') +
                            QString::number(e.dsFormID).rightJustified(6, u' ') + u'\t' + QString::number(i);
        keys.append({key, i});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    QList<int> order;
    for (const auto& k : keys)
        if (Entries[k.second].dsFormID != 0)
            order.append(k.second);
    return order;
}

QString DocuHeading(const TDocuStru& Entry)
{
    return itoasub(Entry.dsFormID, 3, u'0') + u'\t' + StrUpLowCase(QString(Entry.dsCommentLine).remove(u'='));
}

void BuildMsgDocument(QTextDocument& Doc, QList<TDocuStru>& Entries, const QString& Template)
{
    if (!Template.isEmpty()) {
        QString reason;
        if (!LoadTemplate(Doc, Template, reason)) {
            ToErrorLog(QStringLiteral("Exception, Word.Documents.Add:") + reason);
            Doc.clear();
        }
    }
    QTextCursor c(&Doc);
    c.movePosition(QTextCursor::End);
    const QString lineBreak(QChar::LineSeparator);
    const QTextBlockFormat paragraph;
    for (int idx : DocuOrder(Entries)) {
        const TDocuStru& e = Entries[idx];
        c.insertText(DocuHeading(e), HeadingFormat());
        c.insertBlock(paragraph);
        c.insertText(lineBreak, HeadingFormat());
        if (!e.dsJpegFile.isEmpty()) {
            const QImage picture(e.dsJpegFile);
            if (!picture.isNull()) {
                Doc.addResource(QTextDocument::ImageResource, QUrl(e.dsJpegFile), picture);
                QTextImageFormat image;
                image.setName(e.dsJpegFile);
                image.setWidth(picture.width());
                image.setHeight(picture.height());
                c.insertImage(image);
            }
        }
        c.insertText(lineBreak, LinesFormat());
        c.insertBlock(paragraph);
        QString info = e.dsMsgInfo;
        info.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (info.endsWith(u'\n'))
            info.chop(1);
        const QStringList lines = info.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                c.insertBlock(paragraph);
            c.insertText(lines[i], LinesFormat());
        }
        QTextBlockFormat pageBreak;
        pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.insertBlock(pageBreak);
    }
}

QString WriteMsgDocument(QList<TDocuStru>& Entries, const TCreateDocSettings& Settings,
                         const std::function<void(const QString& FileName)>& Open)
{
    QTextDocument doc;
    BuildMsgDocument(doc, Entries, Settings.Template);
    const auto open = Open ? Open : OpenWithDesktop;
    QString reason;
    if (!Settings.SaveTo.isEmpty()) {
        if (WriteOdt(doc, Settings.SaveTo, reason))
            return Settings.SaveTo;
        ToErrorLog(QStringLiteral("Exception, Word.SaveAs:") + reason);
    }
    // The document stays open: written to a temporary file and shown.
    const QString temp = NewTemporaryFile(QStringLiteral("MsgDocu-XXXXXX.odt"));
    if (temp.isEmpty() || !WriteOdt(doc, temp, reason)) {
        ToErrorLog(QStringLiteral("Exception, Word.SaveAs:") + (temp.isEmpty() ? QStringLiteral("no temporary file") : reason));
        return QString();
    }
    open(temp);
    return temp;
}

QImage FormPicture(QWidget* Form)
{
    const QRect client = Form->contentsRect();
    QImage image(client.width() + 2, client.height() + 2, QImage::Format_RGB32);
    image.fill(Form->palette().color(Form->backgroundRole()));
    QPainter p(&image);
    Form->render(&p, QPoint(1, 1), QRegion(client));
    return image;
}

QString SaveFormPicture(const QImage& Picture, const QString& Folder, int Index)
{
    const QString name = QDir(Folder).filePath(QStringLiteral("_tmp-%1.jpg").arg(Index));
    return Picture.save(name, "JPG", 100) ? name : QString();
}

void MsgCreate(TDMMsg& Msg, QStringList* _log, const std::function<void(const QString& FileName)>& OpenDocument)
{
    Msg.SetAutoCreate(true);
    const QList<TMsgClass> classes = TMessageTranslate::RegisteredMsgClasses();
    if (classes.isEmpty())
        return;
    const TMsgCreateScope scope(Msg);
    const TCreateDocSettings settings = Msg.CreateDoc();
    const bool withDoc = settings.Active;
    TDocCollector doc(settings.SaveMode, Msg.StellenSub());
    // The pictures go to a folder of this run's own, never to a guessable name in a shared one.
    std::optional<QTemporaryDir> pictures;
    if (withDoc) {
        pictures.emplace(QDir(XTempDir()).filePath(QStringLiteral("MsgDocu-XXXXXX")));
        pictures->setAutoRemove(false);
    }
    if (withDoc)
        Msg.OnLookupDone = [&doc](int FormId, int CapId, int SubID, QChar Kind, const QString& Text) {
            doc.Lookup(FormId, CapId, SubID, Kind, Text);
        };

    for (int i = 0; i < classes.size(); ++i) {
        const TMsgClass& cls = classes[i];
        const int previous = doc.Current;
        try {
            // A window or data module gets its own chapter; the instance shows which it is only
            // once it is made, and making it asks for its texts.
            if (withDoc)
                doc.NewEntry(0);
            TMsgObject o = cls.Create();
            if (!o.Holder)
                throw Exception(QStringLiteral("no instance could be made"));
            if (o.Form || o.Object) {
                ToErrorLog(cls.ClassName, LOG_INFO);
                if (o.Trans)
                    o.Trans->LoadMessages();
                if (o.Form) {
                    try {
                        o.Form->show();
                        QCoreApplication::processEvents();
                        if (withDoc)
                            doc.SetPicture(SaveFormPicture(FormPicture(o.Form), pictures->path(), i));
                    } catch (const std::exception& e) {
                        ToErrorLog(QStringLiteral("MsgCreate, FormShow: ") + cls.ClassName + QStringLiteral(", Msg:") +
                                   ExceptionMessage(e));
                    }
                }
                if (withDoc)
                    doc.Take();
            } else {
                if (withDoc)
                    doc.DropEntry(previous);
                if (o.Trans)
                    o.Trans->LoadMessages();
                else if (o.Create)
                    o.Create->MsgCreate(Msg.Table());
            }
        } catch (const std::exception& e) {
            if (withDoc && doc.Current != previous)
                doc.DropEntry(previous);
            const QString text = cls.ClassName + QStringLiteral(" - ") + ExceptionClassName(e) + QStringLiteral(" - ") +
                                 ExceptionMessage(e);
            if (_log)
                _log->append(QStringLiteral("ERROR - MsgCreate: ") + text);
            ToErrorLog(QStringLiteral("MsgCreate: ") + text);
        }
    }

    if (withDoc) {
        if (doc.Collected() && doc.Current > 0)
            doc.Take();
        doc.NewEntry(521);
    }
    Msg.LoadStdStrings();
    if (withDoc) {
        doc.Take();
        doc.NewEntry(MSG_FORM_MSGDLG);
    }
    TranslateStdDialogs();
    if (withDoc) {
        doc.Take();
        Msg.OnLookupDone = nullptr;
        WriteMsgDocument(doc.Entries, settings, OpenDocument);
    }
}
