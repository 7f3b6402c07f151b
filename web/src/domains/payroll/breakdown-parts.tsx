// Pieces the payslip dialog and panel share: the hour tiles and the texts
// of premium items.
import { useTranslation } from "react-i18next";

import { formatDuration, formatHours } from "../../lib/format-duration";
import { HOUR_TILES, hoursFiguresOf } from "./payslip-items";
import type { PayslipPremiumItem } from "./payslip-items";

export function premiumItemText(item: PayslipPremiumItem, name: string): string {
  if (!item.hours) return name;
  return `${name} (${formatHours(item.hours)}${item.rate !== null ? ` × ${item.rate}x` : ""})`;
}

export function signedPlus(amount: number, text: string): string {
  return amount >= 0 ? `+${text}` : text;
}

export function hoursSectionShows(slip: object): boolean {
  return Object.values(hoursFiguresOf(slip)).some((v) => v > 0);
}

export function HourTiles({ slip, cols }: { slip: object; cols: string }) {
  const { t } = useTranslation("payroll");
  const figures = hoursFiguresOf(slip);
  const tiles = HOUR_TILES.filter((tile) => (figures[tile.key] ?? 0) > 0);
  if (tiles.length === 0) return null;
  return (
    <div className={`grid gap-2 ${cols}`}>
      {tiles.map((tile) => (
        <div key={tile.key} className="rounded-md border border-border bg-card px-3 py-2">
          <div className="text-xs text-muted-foreground">{t(tile.label)}</div>
          <div className="font-medium tabular-nums">{formatDuration(figures[tile.key] ?? 0)}</div>
        </div>
      ))}
    </div>
  );
}
