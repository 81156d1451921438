/*
 * Paints the configuration sheet on a paged Qt device. The PDF writer sets up its own device first
 * and then takes the same drawing path as other devices, so there is one layout code for them.
 */
#include "print/SheetOnDevice.h"

#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "platform/Win1251.h"
#include "print/ConfigSheet.h"
#include "print/PainterCanvas.h"
#include "print/PrintJob.h"

namespace zhelvin {

namespace {
constexpr int PdfDotsPerInch = 600;
constexpr double PdfMarginMillimetres = 5;
}  // namespace

bool DrawSheetOn(QPagedPaintDevice& device, const T_Command_DEVICE& config) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PainterCanvas canvas(painter, device);
  const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
  DrawConfigSheet(canvas, config, platform::ToWin1251(today));
  // Ended by hand for its result; the destructor would end the painter too, but drop a failure.
  return painter.end();
}

bool WriteSheetPdf(const T_Command_DEVICE& config, QIODevice& out) {
  QPdfWriter pdf(&out);
  pdf.setTitle(platform::FromWin1251(PrintJobTitle(config)));
  pdf.setCreator(QStringLiteral("zhelvincfg"));
  // Set before painting begins, as the sheet's scale is taken from the device's resolution.
  pdf.setResolution(PdfDotsPerInch);
  pdf.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                  QMarginsF(PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres),
                  QPageLayout::Millimeter));
  return DrawSheetOn(pdf, config);
}

}  // namespace zhelvin
