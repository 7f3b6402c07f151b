// The palette swatch picker: one round swatch per accent colour, the value
// snapped to the palette first so any stored colour shows as its nearest
// swatch. Swatches are radios reached with Tab and chosen with Enter or
// Space; there is deliberately no arrow-key movement between them.
import { Check } from "lucide-react";
import { useTranslation } from "react-i18next";

import { COLOR_PALETTE, snapToPalette } from "../../lib/palette";
import { Tooltip } from "../blocks/tooltip";
import { cn } from "../../lib/cn";
import { focusRing } from "../design/recipes";

export type ColorPickerProps = {
  value: string | null | undefined;
  onChange: (hex: string) => void;
  size?: number;
  inline?: boolean;
  className?: string;
  disabled?: boolean;
};

export function ColorPicker({ value, onChange, size = 20, inline = false, className, disabled = false }: ColorPickerProps) {
  const { t } = useTranslation("common");
  const selected = snapToPalette(value).toLowerCase();
  const tick = Math.round(size * 0.55);
  return (
    <div
      role="radiogroup"
      aria-label={t("colorAriaLabel", { defaultValue: "Color" })}
      className={cn("flex gap-[6px]", inline ? "flex-nowrap" : "flex-wrap", className)}
    >
      {COLOR_PALETTE.map((color) => {
        const checked = color.hex.toLowerCase() === selected;
        return (
          <Tooltip key={color.id} content={color.name}>
            <button
              type="button"
              role="radio"
              aria-checked={checked}
              aria-label={color.name}
              disabled={disabled}
              onClick={() => onChange(color.hex)}
              className={cn(
                focusRing,
                "inline-flex shrink-0 items-center justify-center rounded-full transition-transform",
                checked ? "scale-110" : "hover:scale-110",
                disabled && "cursor-not-allowed opacity-50 hover:scale-100",
              )}
              style={{
                width: size,
                height: size,
                backgroundColor: color.hex,
                outline: checked ? `2px solid ${color.hex}` : undefined,
                outlineOffset: checked ? 2 : undefined,
              }}
            >
              {checked ? <Check aria-hidden="true" className="text-white" strokeWidth={3} style={{ width: tick, height: tick }} /> : null}
            </button>
          </Tooltip>
        );
      })}
    </div>
  );
}
