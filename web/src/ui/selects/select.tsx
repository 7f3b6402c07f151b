// The plain single choice: a field that opens a list under it (or above it
// near the window's bottom), with optional groups, colour markers and hints.
import { ChevronDown, type LucideIcon } from "lucide-react";
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { field } from "../design/recipes";
import { FloatingPanel } from "../layers/floating-panel";
import { listTop, selectPlacement } from "../layers/placement";
import { Triangle } from "../status/priority-badge";
import { EmptyRow, GroupHeading, OptionRow } from "./list-parts";
import { useListPanel } from "./use-list-panel";

export type SelectOption = {
  value: string;
  label: string;
  group?: string;
  dotColor?: string;
  triangleColor?: string;
  hint?: string;
  disabled?: boolean;
};

export type SelectProps = {
  value: string | null | undefined;
  onChange: (value: string) => void;
  options: readonly SelectOption[];
  placeholder?: string;
  icon?: LucideIcon;
  disabled?: boolean;
  className?: string;
  buttonClassName?: string;
  id?: string;
  "aria-label"?: string;
};

export function Marker({ option }: { option: Pick<SelectOption, "dotColor" | "triangleColor"> }) {
  if (option.triangleColor) return <Triangle color={option.triangleColor} />;
  if (option.dotColor) return <span aria-hidden="true" className="h-2 w-2 shrink-0 rounded-full" style={{ backgroundColor: option.dotColor }} />;
  return null;
}

export function Select({
  value,
  onChange,
  options,
  placeholder,
  icon: Icon,
  disabled = false,
  className,
  buttonClassName,
  id,
  "aria-label": ariaLabel,
}: SelectProps) {
  const { t } = useTranslation("common");
  const { open, toggle, close, triggerRef, panelRef } = useListPanel();
  const chosen = options.find((o) => o.value === value);
  const withMarkers = options.some((o) => o.dotColor || o.triangleColor);

  return (
    <div className={cn("relative", className)}>
      <button
        ref={triggerRef}
        id={id}
        type="button"
        disabled={disabled}
        aria-label={ariaLabel}
        aria-haspopup="listbox"
        aria-expanded={open}
        className={cn(field, "justify-between text-left", buttonClassName)}
        onClick={toggle}
      >
        <span className="flex min-w-0 items-center gap-2">
          {Icon ? <Icon aria-hidden="true" className={cn("h-4 w-4 shrink-0", chosen ? "text-primary" : "text-muted-foreground")} /> : null}
          {chosen ? <Marker option={chosen} /> : null}
          <span className={cn("truncate", !chosen && "text-muted-foreground")}>{chosen?.label ?? placeholder ?? t("selectPlaceholder")}</span>
        </span>
        <ChevronDown aria-hidden="true" className={cn("h-4 w-4 shrink-0 text-muted-foreground transition-transform", open && "rotate-180")} />
      </button>
      {open ? (
        <FloatingPanel
          anchorRef={triggerRef}
          panelRef={panelRef}
          role="listbox"
          className="overflow-y-auto"
          prepare={(trigger, vp) => ({ width: trigger.width, maxHeight: selectPlacement(trigger, vp).maxHeight })}
          place={(trigger, size, vp) => ({ left: trigger.left, top: listTop(trigger, size.height, selectPlacement(trigger, vp).above) })}
        >
          {options.length === 0 ? <EmptyRow>{t("noOptions")}</EmptyRow> : null}
          {options.map((option, i) => (
            <div key={option.value}>
              {option.group && option.group !== options[i - 1]?.group ? <GroupHeading>{option.group}</GroupHeading> : null}
              <OptionRow
                chosen={option.value === value}
                disabled={option.disabled}
                onClick={() => {
                  onChange(option.value);
                  close();
                }}
              >
                {withMarkers ? (
                  <span className="flex w-3 shrink-0 justify-center">
                    <Marker option={option} />
                  </span>
                ) : null}
                <span className="min-w-0 flex-1 truncate">{option.label}</span>
                {option.hint ? <span className="shrink-0 text-xs text-muted-foreground">{option.hint}</span> : null}
              </OptionRow>
            </div>
          ))}
        </FloatingPanel>
      ) : null}
    </div>
  );
}
