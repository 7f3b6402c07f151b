// The employee's payslip as an A4 PDF. The layout is drawn on a small
// writer interface (the PDF library in use, a recording fake in tests); its
// texts are English in every language. Items that do not fit flow onto
// further pages. The export fonts are used instead of the PDF's built-in
// Helvetica (same metrics) so that names in Cyrillic stay readable.
import { format } from "date-fns";

import { roundTo } from "../../lib/format-duration";
import { formatMoney } from "../../lib/money-format";
import { PDF_FONT_FAMILY, installPdfFonts, loadPdfFonts } from "../../ui/export/pdf-fonts";
import { localDateOf } from "./dates";
import { STANDARD_MONTHLY_HOURS } from "./pay-calc";
import type { PayslipDeductionItem, PayslipPremiumItem } from "./payslip-items";

type Rgb = [number, number, number];

export interface PayslipPdfWriter {
  setFont(family: string, style: string): unknown;
  setFontSize(size: number): unknown;
  setTextColor(r: number, g: number, b: number): unknown;
  setDrawColor(r: number, g: number, b: number): unknown;
  setFillColor(r: number, g: number, b: number): unknown;
  setLineWidth(width: number): unknown;
  text(text: string, x: number, y: number, options?: { align?: "right" | "center" }): unknown;
  line(x1: number, y1: number, x2: number, y2: number): unknown;
  roundedRect(x: number, y: number, w: number, h: number, rx: number, ry: number, style: string): unknown;
  addPage(): unknown;
}

export type PayslipPdfInput = {
  employeeName: string;
  employeeEmail: string;
  periodStart: string | null | undefined;
  currency: string;
  base: number;
  hourlyRate: number;
  gross: number;
  net: number;
  premium: number;
  additional: number;
  totalDeductions: number;
  premiumItems: readonly PayslipPremiumItem[];
  deductionItems: readonly PayslipDeductionItem[];
  today: Date;
};

const LEFT = 20;
const RIGHT = 190;
const BOTTOM = 277;
const BLACK: Rgb = [0, 0, 0];
const GREY: Rgb = [100, 100, 100];
const PREMIUM: Rgb = [111, 143, 176];
const DEDUCTION: Rgb = [181, 107, 91];

export function payslipMonthText(periodStart: string | null | undefined): { title: string; file: string } {
  const date = localDateOf(periodStart);
  return date ? { title: format(date, "MMMM yyyy"), file: format(date, "yyyy-MM") } : { title: "Payslip", file: "payslip" };
}

// "Payslip-Ana-Petrova-2025-03.pdf": blanks become hyphens, and nothing of
// the name can make a path or a reserved file-name character.
export function payslipFileName(employeeName: string, periodStart: string | null | undefined): string {
  const name = employeeName
    .replace(/[\\/:*?"<>|\u0000-\u001f]/g, "")
    .replace(/\.{2,}/g, ".")
    .trim()
    .replace(/\s+/g, "-");
  return `Payslip-${name || "employee"}-${payslipMonthText(periodStart).file}.pdf`;
}

const hoursText = (h: number) => `${roundTo(h)}h`;

export function drawPayslipPdf(doc: PayslipPdfWriter, input: PayslipPdfInput): void {
  const money = (n: number) => formatMoney(n, input.currency);
  let y = 20;
  const ensure = (room: number) => {
    if (y + room <= BOTTOM) return;
    doc.addPage();
    y = 20;
  };
  const font = (size: number, bold: boolean, rgb: Rgb) => {
    doc.setFont(PDF_FONT_FAMILY, bold ? "bold" : "normal");
    doc.setFontSize(size);
    doc.setTextColor(...rgb);
  };
  const heading = (text: string, rgb: Rgb) => {
    ensure(12);
    font(9, true, rgb);
    doc.text(text.toUpperCase(), LEFT, y);
    y += 6;
  };
  const line = (label: string, value: string, rgb: Rgb = BLACK, bold = false) => {
    ensure(6);
    font(10, bold, BLACK);
    doc.text(label, LEFT, y);
    doc.setTextColor(...rgb);
    doc.text(value, RIGHT, y, { align: "right" });
    y += 6;
  };
  const divider = () => {
    ensure(6);
    doc.setDrawColor(220, 220, 220);
    doc.setLineWidth(0.2);
    doc.line(LEFT, y, RIGHT, y);
    y += 6;
  };

  font(18, true, BLACK);
  doc.text(`Payslip — ${payslipMonthText(input.periodStart).title}`, LEFT, y);
  y = 27;
  font(10, false, GREY);
  doc.text(`${input.employeeName}  ·  ${input.employeeEmail}`, LEFT, y);
  y = 31;
  doc.setDrawColor(107, 154, 110);
  doc.setLineWidth(0.5);
  doc.line(LEFT, y, RIGHT, y);
  y = 41;

  heading("Earnings", GREY);
  line("Base Salary", money(input.base));
  line("Hourly Rate", money(input.hourlyRate));
  line("Standard Hours", `${STANDARD_MONTHLY_HOURS} hrs`);

  if (input.premium > 0 || input.additional > 0) {
    divider();
    heading("Premium Pay", PREMIUM);
    if (input.premiumItems.length > 0) {
      for (const item of input.premiumItems) {
        const label = item.hours ? `${item.name} (${hoursText(item.hours)})` : item.name;
        line(label, `${item.amount >= 0 ? "+" : ""}${money(item.amount)}`, PREMIUM);
      }
    } else {
      if (input.premium > 0) line("Premium Pay", `+${money(input.premium)}`, PREMIUM);
      if (input.additional > 0) line("Additional Pay", `+${money(input.additional)}`, PREMIUM);
    }
  }

  divider();
  line("Gross Salary", money(input.gross), BLACK, true);

  if (input.totalDeductions > 0) {
    divider();
    heading("Deductions", DEDUCTION);
    if (input.deductionItems.length > 0) {
      for (const item of input.deductionItems) line(`${item.name}${item.code ? ` (${item.code})` : ""}`, `-${money(item.amount)}`, DEDUCTION);
    } else {
      line("Total Deductions", `-${money(input.totalDeductions)}`, DEDUCTION);
    }
  }

  divider();
  ensure(24);
  doc.setFillColor(240, 250, 240);
  doc.roundedRect(LEFT, y - 4, 170, 14, 2, 2, "F");
  font(12, true, BLACK);
  doc.text("Net Salary", 24, y + 5);
  doc.setTextColor(90, 162, 154);
  doc.text(money(input.net), 186, y + 5, { align: "right" });
  y += 18;

  font(8, false, [160, 160, 160]);
  doc.text(`Generated on ${format(input.today, "MMMM d, yyyy")}  ·  Corvane`, 105, y, { align: "center" });
}

export async function renderPayslipPdf(input: PayslipPdfInput): Promise<Uint8Array> {
  const [{ jsPDF }, fonts] = await Promise.all([import("jspdf"), loadPdfFonts()]);
  const doc = new jsPDF({ unit: "mm", format: "a4", orientation: "portrait" });
  installPdfFonts(doc, fonts);
  drawPayslipPdf(doc, input);
  return new Uint8Array(doc.output("arraybuffer"));
}
