/*
 * Checks CProgressDialog through its public calls and its child widgets, which it finds by object
 * name. It covers the layout and pictures of Stop, the percentage text for several ranges,
 * clamping of values outside the range, the busy bar, completion, and what Stop does with and
 * without DisableCancel. Each test builds its own dialog, and percentText runs once for each row
 * of percentText_data.
 */
#include "support/TestSupport.h"

#include "widgets/CImageButton.h"
#include "widgets/CProgressDialog.h"

#include <QLabel>
#include <QProgressBar>

class TestProgressDialog : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void percentText_data();
    void percentText();
    void valuesOutsideTheRangeStayWithinIt();
    void busyBarShowsZero();
    void completeAtTheMaximum();
    void stopHidesAndAsksToCancel();
    void disabledStopDoesNothing();
};

void TestProgressDialog::layout()
{
    CProgressDialog dialog;
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    dialog.show();
    // The constructor hides CommDialog's close and OK buttons; show() comes first because
    // isVisible is false for any widget that has never been shown.
    QVERIFY(!dialog.findChild<CImageButton*>("btnclose")->isVisible());
    QVERIFY(!dialog.findChild<CImageButton*>("btnok")->isVisible());
    auto* stop = dialog.findChild<CImageButton*>("btncancel");
    QVERIFY(stop->isVisible());
    QCOMPARE(stop->pos(), QPoint(325, 140));
    QCOMPARE(stop->text(), QString("Stop"));
    QCOMPARE(stop->normalPicture(), QString(":/nwu/Stop1"));
    auto* bar = dialog.findChild<QProgressBar*>();
    QCOMPARE(bar->geometry(), QRect(40, 100, 360, 20));
    QCOMPARE(bar->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // Only the chunk rule is checked, and with contains, so the rest of the style sheet can change
    // without failing this test.
    QVERIFY(bar->styleSheet().contains("QProgressBar::chunk { border: none; background: rgb(0, 160, 230); }"));
    QCOMPARE(dialog.findChild<QWidget*>("labelarea")->geometry(), QRect(40, 60, 340, 25));
    dialog.SetText("Extracting files...");
    QCOMPARE(dialog.text(), QString("Extracting files..."));
}

void TestProgressDialog::percentText_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole percent") << 0 << 100 << 45 << "45%";
    QTest::newRow("full") << 0 << 100 << 100 << "100%";
    // 1 of 0..3 is 33.333..., which formatting with two decimals turns into 33.33%.
    QTest::newRow("a third") << 0 << 3 << 1 << "33.33%";
    QTest::newRow("hundredths") << 0 << 10000 << 1234 << "12.34%";
    // 1250 of 10000 is 12.50; only a ".00" ending is dropped, so the trailing zero stays.
    QTest::newRow("tenth keeps two decimals") << 0 << 10000 << 1250 << "12.50%";
    // The share is measured from the minimum: (150 - 100) * 100 / (200 - 100) = 50, shown as 50%.
    QTest::newRow("offset range") << 100 << 200 << 150 << "50%";
    QTest::newRow("empty") << 0 << 100 << 0 << "0%";
}

void TestProgressDialog::percentText()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, text);
    CProgressDialog dialog;
    dialog.SetRange(minimum, maximum);
    dialog.SetValue(value);
    QCOMPARE(dialog.progressText(), text);
    // The bar shows the same text because the dialog writes the percentage into the bar's format.
    QCOMPARE(dialog.findChild<QProgressBar*>()->text(), text);
}

void TestProgressDialog::valuesOutsideTheRangeStayWithinIt()
{
    CProgressDialog dialog;
    dialog.SetRange(0, 100);
    dialog.SetValue(40);
    dialog.SetValue(250);
    // 250 is bounded to 100 before it is formatted; the bar itself ignores the out-of-range value
    // and keeps 40.
    QCOMPARE(dialog.progressText(), QString("100%"));
    dialog.SetValue(-5);
    QCOMPARE(dialog.progressText(), QString("0%"));
}

void TestProgressDialog::busyBarShowsZero()
{
    CProgressDialog dialog;
    // SetUnfinished sets the range to 0..0, so percentText gives 0% for any value because the
    // maximum is not above the minimum.
    dialog.SetUnfinished();
    auto* bar = dialog.findChild<QProgressBar*>();
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 0);
    for (int value : {0, 7, 500}) {
        dialog.SetValue(value);
        QCOMPARE(dialog.progressText(), QString("0%"));
    }
}

void TestProgressDialog::completeAtTheMaximum()
{
    CProgressDialog dialog;
    dialog.SetRange(0, 10000);
    dialog.SetValue(9999);
    QVERIFY(!dialog.IsComplete());
    dialog.SetValue(10000);
    // IsComplete needs the value to equal the maximum exactly, so 9999 of 10000 is not complete.
    QVERIFY(dialog.IsComplete());
}

void TestProgressDialog::stopHidesAndAsksToCancel()
{
    CProgressDialog dialog;
    QSignalSpy cancelled(&dialog, &CProgressDialog::SigCancel);
    dialog.show();
    QTest::mouseClick(dialog.findChild<CImageButton*>("btncancel"), Qt::LeftButton);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void TestProgressDialog::disabledStopDoesNothing()
{
    CProgressDialog dialog;
    QSignalSpy cancelled(&dialog, &CProgressDialog::SigCancel);
    dialog.show();
    dialog.DisableCancel();
    auto* stop = dialog.findChild<CImageButton*>("btncancel");
    QVERIFY(!stop->isEnabled());
    QCOMPARE(stop->text(), QString("Stop"));
    // A disabled per-state button shows its disabled picture, the fourth one that
    // applyStopPictures sets.
    QCOMPARE(stop->currentPicture(), QString(":/nwu/Stop4"));
    // Qt delivers no mouse events to a disabled widget, so this click neither emits SigCancel nor
    // hides the dialog.
    QTest::mouseClick(stop, Qt::LeftButton);
    QCOMPARE(cancelled.count(), 0);
    QVERIFY(dialog.isVisible());
}

QUILLMERE_TEST_MAIN(TestProgressDialog)
#include "tst_progressdialog.moc"
