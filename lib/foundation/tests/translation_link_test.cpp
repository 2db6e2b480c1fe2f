#include "dm_msg.h"
#include "form_msg.h"
#include "msg_test_support.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// A client of the translation link on the loopback address.
class LinkClient {
public:
    explicit LinkClient(quint16 Port)
    {
        socket.connectToHost(QHostAddress::LocalHost, Port);
        PumpUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; });
    }
    bool Connected() const { return socket.state() == QAbstractSocket::ConnectedState; }
    void Send(const QByteArray& Bytes) { socket.write(Bytes); }
    // Waits until the received bytes end with Tail, returns them and starts over.
    QByteArray ReceiveUntil(const QByteArray& Tail)
    {
        PumpUntil([&] {
            received += socket.readAll();
            return received.endsWith(Tail);
        });
        return std::exchange(received, QByteArray());
    }
    QByteArray Ask(const QByteArray& Command, const QByteArray& Tail)
    {
        Send(Command);
        return ReceiveUntil(Tail);
    }
    bool WaitClosed()
    {
        return PumpUntil([this] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }

    QTcpSocket socket;
    QByteArray received;
};

class TranslationLinkTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        WriteFile(IniPath(), "[LANGUAGE]\r\nMSGFILE=vodivur-DE.MSG\r\nAUTOCREATE=1\r\nTRANSLATIONLINK=1\r\n");
        WriteMsg(u"DE"_qs, {u"515\t000300\tB\t&Übernehmen"_qs, u"515\t000400\tB\tAbbrechen"_qs,
                            u"600\t000100\t_\t=======Test window"_qs, u"600\t000200\tF\tTestfenster"_qs});
        m = Create();
        ASSERT_NE(m->LinkPort(), 0);
    }
    QByteArray WhoAmI() const { return "?" + ProgramPath().toUtf8() + "\n\r"; }

    std::unique_ptr<TDMMsg> m;
};

using TranslationLinkSettingsTest = CatalogueTest;

TEST_F(TranslationLinkSettingsTest, TheLinkListensOnlyWhenSwitchedOnAndOnLoopbackByDefault)
{
    const struct {
        const char* Ini;
        bool Listens;
        const char* Address;
    } cases[] = {
        {"AUTOCREATE=1\r\n", false, ""},
        {"AUTOCREATE=0\r\nTRANSLATIONLINK=1\r\n", false, ""},
        {"AUTOCREATE=1\r\nTRANSLATIONLINK=1\r\n", true, "127.0.0.1"},
        {"AUTOCREATE=1\r\nTRANSLATIONLINK=1\r\nTRANSLATIONLINKADDRESS=::1\r\n", true, "::1"},
        {"AUTOCREATE=1\r\nTRANSLATIONLINK=1\r\nTRANSLATIONLINKADDRESS=not an address\r\n", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Ini);
        WriteFile(IniPath(), QByteArray("[LANGUAGE]\r\n") + c.Ini);
        auto m = Create();
        if (c.Listens && QString::fromLatin1(c.Address) == u"::1"_qs && m->LinkPort() == 0)
            continue;  // no IPv6 loopback on this machine
        EXPECT_EQ(m->LinkPort() != 0, c.Listens);
        if (c.Listens) {
            EXPECT_EQ(m->LinkAddress(), QHostAddress(QString::fromLatin1(c.Address)));
        }
    }
}

TEST_F(TranslationLinkTest, AnswersEachCommand)
{
    LinkClient client(m->LinkPort());
    ASSERT_TRUE(client.Connected());
    PumpUntil([&] { return m->ActiveConnections() == 1; });
    EXPECT_EQ(m->ActiveConnections(), 1);

    EXPECT_EQ(client.Ask("?\n", "\n\r"), WhoAmI());
    EXPECT_EQ(client.Ask("I515\n", "P\n"), u"C\nL515\t000300\tB\t&Übernehmen\nL515\t000400\tB\tAbbrechen\nP\n"_qs.toUtf8());
    EXPECT_EQ(client.Ask("I999\n", "P\n"), QByteArray("C\nP\n"));
    EXPECT_EQ(client.Ask("I515\r\n", "P\n").left(2), QByteArray("C\n"));
    EXPECT_EQ(client.Ask("Q\n", "F\n"), QByteArray("X\nH515\nH600 Test window\nF\n"));
    EXPECT_EQ(client.Ask("QA\n", "F\n"), QByteArray("X\nF\n"));  // nothing new right after start

    // A form with missing texts appears in "QA" once the pending texts are merged.
    m->XMsgStr(700, 3, u"New text"_qs);
    EXPECT_EQ(client.Ask("QA\n", "F\n"), QByteArray("X\nF\n"));
    m->ApplyAutocreate();  // merges the standard strings asked for at start too
    EXPECT_EQ(client.Ask("QA\n", "F\n"), QByteArray("X\nH521 Standard Strings\nH700\nF\n"));

    // "U" replaces a known line (clearing its new-mark) and ignores unknown or malformed ones.
    client.Send(u"U515\t000300\tB*\t&Ja\n"_qs.toUtf8());
    client.Send("U515\t000900\tB\tUnknown\nU515\t0003\tB\tmalformed\nUgarbage\n");
    EXPECT_EQ(client.Ask("?\n", "\n\r"), WhoAmI());
    EXPECT_EQ(m->XMsgStr(515, 3, u"&OK"_qs), u"&Ja"_qs);
    QStringList lines;
    m->GetMsgperID(515, lines);
    EXPECT_EQ(lines, (QStringList{u"515\t000300\tB\t&Ja"_qs, u"515\t000400\tB\tAbbrechen"_qs}));

    // "S" stores the file.
    EXPECT_EQ(client.Ask("S\n?\n", "\n\r"), WhoAmI());
    const QString saved = QString::fromUtf8(ReadFile(MsgPath(u"DE"_qs)));
    EXPECT_TRUE(saved.contains(u"515\t000300\tB\t&Ja\r\n"_qs));
    EXPECT_TRUE(saved.contains(u"700\t000300\tT*\tNew text\r\n"_qs));

    // Unknown commands and empty lines get the syntax error; the link goes on.
    EXPECT_EQ(client.Ask("Zzz\n", "\n\r"), QByteArray("sytax error: unknown command:Zzz\n\r"));
    EXPECT_EQ(client.Ask("\n", "\n\r"), QByteArray("sytax error: unknown command:\n\r"));
    EXPECT_EQ(client.Ask("?\n", "\n\r"), WhoAmI());
}

TEST_F(TranslationLinkTest, EveryCommandOfAPacketIsAnswered)
{
    LinkClient client(m->LinkPort());
    EXPECT_EQ(client.Ask("I999\nQA\n", "F\n"), QByteArray("C\nP\nX\nF\n"));
    // A command split over two packets is answered once complete.
    client.Send("I9");
    PumpUntil([&] { return client.socket.bytesToWrite() == 0; });
    EXPECT_EQ(client.Ask("99\n", "P\n"), QByteArray("C\nP\n"));
}

TEST_F(TranslationLinkTest, AnOverlongLineIsRefusedAndTheServerGoesOn)
{
    LinkClient client(m->LinkPort());
    client.Send(QByteArray(TTranslationLink::MaxLineLength + 1000, 'U'));
    EXPECT_EQ(client.ReceiveUntil("\n\r"), QByteArray("sytax error: line too long\n\r"));
    // The rest of that line is dropped up to its LF; the next command is answered.
    client.Send(QByteArray(5000, 'U') + "\n");
    EXPECT_EQ(client.Ask("?\n", "\n\r"), WhoAmI());
    EXPECT_EQ(m->XMsgStr(515, 3, u"&OK"_qs), u"&Übernehmen"_qs);

    LinkClient second(m->LinkPort());
    EXPECT_EQ(second.Ask("?\n", "\n\r"), WhoAmI());
}

TEST_F(TranslationLinkTest, LinesInWindows1252AreReadToo)
{
    LinkClient client(m->LinkPort());
    client.Send("U515\t000400\tB\tSchlie\xDF" "en\n");
    EXPECT_EQ(client.Ask("?\n", "\n\r"), WhoAmI());
    EXPECT_EQ(m->XMsgStr(515, 4, u"Cancel"_qs), u"Schließen"_qs);
}

// A window that takes its label from the catalogue.
class TFrmLinked : public TFormMsg {
public:
    TFrmLinked()
    {
        label = new QLabel(this);
        LoadMessages();
    }
    void LoadMessages() override
    {
        ++loads;
        label->setText(u"Cancel"_qs);
        DMMsg()->XMsgLabel(515, 4, label);
    }
    QLabel* label;
    int loads = 0;
};

TEST_F(TranslationLinkTest, AnUpdateRedrawsTheActiveWindow)
{
    TFrmLinked form;
    EXPECT_EQ(form.label->text(), u"Abbrechen"_qs);
    form.show();
    QApplication::setActiveWindow(&form);
    if (QApplication::activeWindow() != &form)
        GTEST_SKIP() << "the platform does not activate windows";
    LinkClient client(m->LinkPort());
    client.Send(u"U515\t000400\tB\tAbbruch\n?\n"_qs.toUtf8());
    client.ReceiveUntil("\n\r");
    EXPECT_EQ(form.label->text(), u"Abbruch"_qs);
    EXPECT_EQ(form.loads, 2);
}

TEST_F(TranslationLinkTest, ActivatedFormsArePushedOnce)
{
    LinkClient client(m->LinkPort());
    LinkClient other(m->LinkPort());
    PumpUntil([&] { return m->ActiveConnections() == 2; });
    QList<QWidget*> developed;
    m->SetDevelop(true);
    m->OnDevelop = [&](QWidget* Form) { developed.append(Form); };

    QWidget form;
    m->XMsgForm(42, 2, &form);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &activate);
    QCoreApplication::sendEvent(&form, &activate);  // the same form again: not pushed again
    m->SendIDToTranslate(7);
    EXPECT_EQ(client.ReceiveUntil("I  7\n"), QByteArray("I 42\nI  7\n"));
    EXPECT_EQ(other.ReceiveUntil("I  7\n"), QByteArray("I 42\nI  7\n"));
    EXPECT_EQ(developed, (QList<QWidget*>{&form, &form}));
}

TEST_F(TranslationLinkTest, RestartClosesConnectionsAndListensAgain)
{
    const quint16 port = m->LinkPort();
    LinkClient client(port);
    client.Send("X\n");
    EXPECT_TRUE(client.WaitClosed());
    PumpUntil([&] { return m->LinkPort() == port; });
    LinkClient again(port);
    ASSERT_TRUE(again.Connected());
    EXPECT_EQ(again.Ask("?\n", "\n\r"), WhoAmI());
}

}  // namespace
