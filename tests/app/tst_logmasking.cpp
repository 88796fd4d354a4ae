#include "app/logmasking.h"
#include "testmain.h"

class TestLogMasking : public QObject
{
    Q_OBJECT

private slots:
    void passwordsAreMaskedInTheLogLine_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("logged");
        QTest::newRow("live path") << "http://host:8080/live/alice/s3cret/123.ts"
                                   << "http://host:8080/live/alice/***/123.ts";
        QTest::newRow("movie path") << "http://host/movie/alice/s3cret/77.mkv"
                                    << "http://host/movie/alice/***/77.mkv";
        QTest::newRow("series path") << "https://host/series/alice/s3cret/9001.mp4"
                                     << "https://host/series/alice/***/9001.mp4";
        QTest::newRow("under a base path") << "http://host/panel/live/alice/s3cret/1.m3u8"
                                           << "http://host/panel/live/alice/***/1.m3u8";
        QTest::newRow("path form with a query") << "http://host/live/a/p/1.ts?token=x"
                                                << "http://host/live/a/***/1.ts?token=x";
        QTest::newRow("user info") << "http://bob:hunter2@host:81/stream.ts"
                                   << "http://bob:***@host:81/stream.ts";
        QTest::newRow("user info without password") << "http://bob@host/stream.ts"
                                                    << "http://bob@host/stream.ts";
        QTest::newRow("query password")
            << "http://host/get.php?username=bob&password=hunter2&type=m3u"
            << "http://host/get.php?username=bob&password=***&type=m3u";
        QTest::newRow("query password last, with fragment")
            << "http://host/play?password=hunter2#t=10"
            << "http://host/play?password=***#t=10";
        QTest::newRow("everything at once") << "http://u:pw@host/live/u/pw/5.ts?password=pw"
                                            << "http://u:***@host/live/u/***/5.ts?password=***";
        QTest::newRow("archive path")
            << "http://host/timeshift/alice/s3cret/62/2026-03-08:01-30/5.ts"
            << "http://host/timeshift/alice/***/62/2026-03-08:01-30/5.ts";
        QTest::newRow("archive path, slash in the password")
            << "http://host/timeshift/alice/pa/ss/62/2026-03-08:01-30/5.ts"
            << "http://host/timeshift/alice/***/62/2026-03-08:01-30/5.ts";
        QTest::newRow("archive query")
            << "http://host/streaming/timeshift.php?username=a&password=s3cret&stream=5"
               "&start=2026-03-08:01-30&duration=62"
            << "http://host/streaming/timeshift.php?username=a&password=***&stream=5"
               "&start=2026-03-08:01-30&duration=62";
        QTest::newRow("plain address unchanged") << "http://host/channels/news.m3u8"
                                                 << "http://host/channels/news.m3u8";
        QTest::newRow("too short for the path form") << "http://host/live/alice/123.ts"
                                                     << "http://host/live/alice/123.ts";
        QTest::newRow("a slash inside the password") << "http://host/live/alice/pa/ss/wd/7.ts"
                                                     << "http://host/live/alice/***/7.ts";
        QTest::newRow("encoded text kept as written") << "http://host/live/a%20b/p%2Fw/1.ts"
                                                      << "http://host/live/a%20b/***/1.ts";
        QTest::newRow("local file") << "file:///home/u/movie.mkv"
                                    << "file:///home/u/movie.mkv";
    }
    void passwordsAreMaskedInTheLogLine()
    {
        QFETCH(QString, url);
        QFETCH(QString, logged);
        QCOMPARE(maskStreamUrl(url), logged);
    }
};

VELMORA_TEST_MAIN(TestLogMasking)
#include "tst_logmasking.moc"
