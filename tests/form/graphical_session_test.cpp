// When the program refuses to start for want of a display, and when it lets Qt start.

#include "graphical_session.h"

#include <QTest>

// Checks LacksGraphicalSession on the platform variable, the X display and the Wayland display,
// given as C strings or null.
class GraphicalSessionTest : public QObject {
    Q_OBJECT

  private slots:
    // Empty values count as unset; offscreen and minimal need no display, and text after a colon
    // is ignored; in these rows a ";" list lacks a session only when none of its platforms can
    // start.
    void sessionIsNeededUnlessTheEnvironmentGivesOne_data() {
        QTest::addColumn<QByteArray>("platform");  // QT_QPA_PLATFORM; "-" = unset
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<bool>("bLacks");
        QTest::newRow("nothing set")
            << QByteArray("-") << QByteArray("-") << QByteArray("-") << true;
        QTest::newRow("empty values are unset")
            << QByteArray("") << QByteArray("") << QByteArray("") << true;
        QTest::newRow("X display")
            << QByteArray("-") << QByteArray(":0") << QByteArray("-") << false;
        QTest::newRow("Wayland display")
            << QByteArray("-") << QByteArray("-") << QByteArray("wayland-0") << false;
        QTest::newRow("offscreen")
            << QByteArray("offscreen") << QByteArray("-") << QByteArray("-") << false;
        QTest::newRow("minimal with options")
            << QByteArray("minimal:enable_fonts") << QByteArray("-") << QByteArray("-") << false;
        QTest::newRow("xcb still needs a display")
            << QByteArray("xcb") << QByteArray("-") << QByteArray("-") << true;
        QTest::newRow("wayland then xcb, neither there")
            << QByteArray("wayland;xcb") << QByteArray("-") << QByteArray("-") << true;
        QTest::newRow("xcb then offscreen")
            << QByteArray("xcb;offscreen") << QByteArray("-") << QByteArray("-") << false;
    }
    void sessionIsNeededUnlessTheEnvironmentGivesOne() {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(bool, bLacks);
        const auto value = [](const QByteArray& text) {
            // "-" becomes a null pointer, so an unset variable can be told apart from an empty
            // one.
            return text == "-" ? nullptr : text.constData();
        };
        QCOMPARE(LacksGraphicalSession(value(platform), value(display), value(wayland)), bLacks);
    }
};

QTEST_GUILESS_MAIN(GraphicalSessionTest)
#include "graphical_session_test.moc"
