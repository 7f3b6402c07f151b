// The palette as a row of squares; the chosen one has a white border and an
// outline in its own colour.
import { COLOR_PALETTE } from "../../../lib/palette";
import { cn } from "../../../lib/cn";

export type ColourSwatchesProps = { value: string; onChange: (hex: string) => void; label: string };

export function ColourSwatches({ value, onChange, label }: ColourSwatchesProps) {
  return (
    <div role="radiogroup" aria-label={label} className="flex flex-wrap gap-2">
      {COLOR_PALETTE.map((colour) => {
        const chosen = colour.hex.toLowerCase() === value.toLowerCase();
        return (
          <button
            key={colour.id}
            type="button"
            role="radio"
            aria-checked={chosen}
            aria-label={colour.name}
            title={colour.name}
            onClick={() => onChange(colour.hex)}
            className={cn("h-8 w-8 rounded-md border-2 transition-transform hover:scale-105", chosen ? "border-white" : "border-transparent")}
            style={{ backgroundColor: colour.hex, outline: chosen ? `2px solid ${colour.hex}` : undefined }}
          />
        );
      })}
    </div>
  );
}
