// The style panel under the tool bar: stroke and fill swatches and the
// width, opacity and text-size sliders, each showing its value.
import { Ban } from "lucide-react";
import { useId } from "react";

import { cn } from "../../lib/cn";
import { NOTE_SWATCHES, STROKE_SWATCHES } from "./engine/actions";
import type { BoardController } from "./engine/controller";
import type { WhiteboardLabels } from "./labels";

function Swatch({ color, chosen, label, onPick }: { color: string | null; chosen: boolean; label: string; onPick: () => void }) {
  return (
    <button
      type="button"
      aria-label={label}
      aria-pressed={chosen}
      onClick={onPick}
      className={cn(
        "inline-flex h-6 w-6 items-center justify-center rounded-full border border-border",
        chosen && "outline-2 outline-offset-1 outline-primary",
      )}
      style={color ? { background: color } : undefined}
    >
      {color ? null : <Ban aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />}
    </button>
  );
}

function Slider(props: { label: string; value: number; min: number; max: number; step: number; shown: string; onChange: (v: number) => void }) {
  const id = useId();
  return (
    <div className="flex flex-col gap-1">
      <div className="flex items-center justify-between text-xs">
        <label htmlFor={id} className="text-muted-foreground">{props.label}</label>
        <span className="tabular-nums text-foreground">{props.shown}</span>
      </div>
      <input
        id={id}
        type="range"
        min={props.min}
        max={props.max}
        step={props.step}
        value={props.value}
        onChange={(e) => props.onChange(Number(e.target.value))}
        className="accent-primary"
      />
    </div>
  );
}

export function StylePanel({ controller, labels }: { controller: BoardController; labels: WhiteboardLabels }) {
  const { style } = controller;
  return (
    <div
      className="absolute left-2.5 top-[60px] flex max-h-[calc(100%-60px)] w-56 flex-col gap-3 overflow-y-auto rounded-lg border border-border bg-card p-3 text-card-foreground shadow-floating"
      onPointerDown={(e) => e.stopPropagation()}
    >
      <fieldset className="flex flex-col gap-1.5">
        <legend className="mb-1 text-xs text-muted-foreground">{labels.strokeColor}</legend>
        <div className="flex flex-wrap gap-1.5">
          {STROKE_SWATCHES.map((c) => (
            <Swatch key={c} color={c} label={c} chosen={style.stroke === c} onPick={() => controller.setStyle({ stroke: c })} />
          ))}
        </div>
      </fieldset>
      <fieldset className="flex flex-col gap-1.5">
        <legend className="mb-1 text-xs text-muted-foreground">{labels.fillColor}</legend>
        <div className="flex flex-wrap gap-1.5">
          <Swatch color={null} label={labels.noFill} chosen={style.fill === null} onPick={() => controller.setStyle({ fill: null })} />
          {NOTE_SWATCHES.map((c) => (
            <Swatch key={c} color={c} label={c} chosen={style.fill === c} onPick={() => controller.setStyle({ fill: c })} />
          ))}
        </div>
      </fieldset>
      <Slider label={labels.strokeWidth} value={style.stroke_width} min={1} max={24} step={1} shown={String(style.stroke_width)} onChange={(v) => controller.setStyle({ stroke_width: v })} />
      <Slider label={labels.opacity} value={Math.round(style.opacity * 100)} min={10} max={100} step={5} shown={`${Math.round(style.opacity * 100)}%`} onChange={(v) => controller.setStyle({ opacity: v / 100 })} />
      <Slider label={labels.fontSize} value={style.font_size} min={10} max={96} step={2} shown={String(style.font_size)} onChange={(v) => controller.setStyle({ font_size: v })} />
    </div>
  );
}
