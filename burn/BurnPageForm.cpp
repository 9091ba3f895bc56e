/*
 * Builds the Burn page's widgets at fixed pixel positions through small local factories that give
 * each one its object name, size, font and look, and leaves texts and pictures to the page.
 * setupUi sizes the page and fills three bands in turn (the image, the targets, the options), then
 * adds the Back and Burn buttons. Each widget is stored in the form's fields for the page to
 * reach. labels() hands the page the captions it resizes after translating.
 */
#include "burn/BurnPageForm.h"

#include "widgets/CImageButton.h"
#include "widgets/CMyComboBox.h"
#include "widgets/FormParts.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const char* const kEditStyle = "QLineEdit { background-color: white; color: rgb(83, 81, 81);}";

// Names longer than this are cut to the label's eleven characters anyway.
const int kNameLength = 32;

// Places a FormParts label at x, y with grey text; pixels and weight are passed to
// FormParts::label unchanged.
QLabel* makeLabel(QWidget* page, const char* name, int x, int y, int pixels, int weight = QFont::Normal)
{
    QLabel* label = FormParts::label(page, name, pixels, weight);
    label->setStyleSheet("color: rgb(80, 80, 80);");
    label->move(x, y);
    return label;
}

// Edits get a height of 23, the same as makeCombo's boxes, so an edit and a combo share a row's
// height.
QLineEdit* makeEdit(QWidget* page, const char* name, int x, int y, int width)
{
    auto* edit = new QLineEdit(page);
    edit->setObjectName(name);
    edit->setStyleSheet(kEditStyle);
    edit->setFixedSize(width, 23);
    edit->move(x, y);
    return edit;
}

// A template so one factory serves both CMyComboBox and plain QComboBox; Combo must be
// constructible from a parent widget.
template <class Combo>
Combo* makeCombo(QWidget* page, const char* name, int x, int y, int width)
{
    auto* combo = new Combo(page);
    combo->setObjectName(name);
    combo->setFixedSize(width, 23);
    combo->setFont(FormParts::pixelFont(13));
    combo->move(x, y);
    return combo;
}

// adjustSize gives the button its hinted size, since FormParts::radio only places it.
QRadioButton* makeRadio(QWidget* page, const char* name, int x, int y)
{
    QRadioButton* radio = FormParts::radio(page, name, x, y);
    radio->adjustSize();
    return radio;
}

} // namespace

void BurnPageForm::setupUi(QWidget* page)
{
    // Every widget is placed at absolute coordinates, so the page has a fixed size rather than a
    // layout.
    page->setFixedSize(858, 472);
    setupImage(page);
    setupTargets(page);
    setupOptions(page);
    back = FormParts::button(page, "back", 339, 405);
    burn = FormParts::button(page, "burn", 473, 405);
}

void BurnPageForm::setupImage(QWidget* page)
{
    isopath = makeLabel(page, "isopath", 129, 26, 14);
    isopath->setFixedHeight(23);
    isofile = makeEdit(page, "isofile", 219, 26, 306);
    // Read-only: the path comes from Browse or from a dropped image, never from typing.
    isofile->setReadOnly(true);
    isofile->setFont(QFont("Microsoft YaHei"));
    browser = FormParts::button(page, "browser", 546, 26);
    // Between the path and the line that ends the image's band.
    checksum = makeLabel(page, "checksum", 219, 50, 12);
    checksum->setFixedSize(620, 14);
    checksum->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void BurnPageForm::setupTargets(QWidget* page)
{
    rdvd = makeRadio(page, "rdvd", 204, 83);
    bootDVD = makeLabel(page, "bootDVD", 219, 84, 14, QFont::Bold);
    selectDVD = makeLabel(page, "selectDVD", 219, 110, 13);
    dvdlist = makeCombo<CMyComboBox>(page, "dvdlist", 219, 137, 371);
    rusb = makeRadio(page, "rusb", 204, 179);
    bootUSB = makeLabel(page, "bootUSB", 219, 177, 14, QFont::Bold);
    selectUSB = makeLabel(page, "selectUSB", 219, 199, 13);
    usblist = makeCombo<CMyComboBox>(page, "usblist", 219, 222, 371);
    eject = FormParts::button(page, "eject", 600, 222);
    // The group makes the two radio buttons exclusive; rdvd starts checked, so one target is
    // always chosen.
    auto* group = new QButtonGroup(page);
    group->addButton(rdvd);
    group->addButton(rusb);
    rdvd->setChecked(true);
}

void BurnPageForm::setupOptions(QWidget* page)
{
    partitionstyle = makeLabel(page, "partitionstyle", 219, 257, 13);
    partitionstyle->setFixedHeight(23);
    ptlist = makeCombo<QComboBox>(page, "ptlist", 334, 258, 246);
    // The page sets these texts by index, and OnMBRSelect treats index 1 as GPT, so the order must
    // stay.
    ptlist->addItems({QString(), QString()}); // MBR, GPT: texts set by the page
    // In the room between the partition style and the file system.
    writemode = makeLabel(page, "writemode", 219, 292, 13);
    writemode->setFixedHeight(23);
    writelist = makeCombo<QComboBox>(page, "writelist", 334, 292, 246);
    // OnWriteWaySelect and updateWriteNote test index 0 as copying and index 1 as a disk image.
    writelist->addItems({QString(), QString()}); // copy, disk image: texts set by the page
    writenote = makeLabel(page, "writenote", 590, 284, 12);
    writenote->setWordWrap(true);
    writenote->setFixedSize(250, 40);
    writenote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    filesystem = makeLabel(page, "filesystem", 219, 328, 13);
    sysfilelist = makeCombo<QComboBox>(page, "sysfilelist", 219, 349, 180);
    // Order matters: OnMBRSelect forces index 0, "FAT32", when GPT is chosen.
    sysfilelist->addItems({"FAT32", "FAT"});
    volumelabel = makeLabel(page, "volumelabel", 489, 326, 13);
    volumelab = makeEdit(page, "volumelab", 489, 351, 208);
    // A name: the disk tools make the label of it, shown below.
    volumelab->setMaxLength(kNameLength);
    labelpreview = makeLabel(page, "labelpreview", 489, 375, 11);
}

QList<QLabel*> BurnPageForm::labels() const
{
    // Only captions that size to their text: checksum, writenote and labelpreview keep fixed sizes
    // that adjustSize would undo, and writemode is resized on its own.
    return {isopath, bootDVD, selectDVD, bootUSB, selectUSB, partitionstyle, writemode, filesystem, volumelabel};
}
