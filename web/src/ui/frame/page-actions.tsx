// The action row of a page header: the page's actions plus its tour and help
// entries as buttons, with as many as fit shown and the rest folded into the
// dots menu, in order. Widths come from an invisible copy of every button.
import { useRef, useState, type ReactNode } from "react";
import { useLocation } from "react-router";

import { cn } from "../../lib/cn";
import { ActionButton, type ActionItem } from "./action-item";
import { headerActionsVisible } from "./fit";
import { PageActionsMenu } from "./page-actions-menu";
import { PageHelpDialog } from "./page-help-dialog";
import { useBuiltinActions } from "./use-builtin-actions";
import { useFrameMeasure } from "./use-frame-measure";

export type PageActionsProps = {
  items: readonly ActionItem[];
  pinned?: ReactNode;
  className?: string;
};

export function PageActions({ items, pinned, className }: PageActionsProps) {
  const { pathname } = useLocation();
  const [helpOpen, setHelpOpen] = useState(false);
  const all = [...items, ...useBuiltinActions(() => setHelpOpen(true))];
  const rootRef = useRef<HTMLDivElement | null>(null);
  const pinnedRef = useRef<HTMLDivElement | null>(null);
  const copyRef = useRef<HTMLDivElement | null>(null);
  const [shown, setShown] = useState(all.length);
  const signature = all.map((a) => `${a.key}:${a.label}:${String(a.badge ?? "")}`).join("|");

  useFrameMeasure(
    () => {
      const parent = rootRef.current?.parentElement;
      const copy = copyRef.current;
      if (!parent || !copy) return;
      const parentWidth = parent.clientWidth;
      // Not laid out (hidden, or no layout at all): keep every action visible.
      if (parentWidth <= 0) {
        setShown(all.length);
        return;
      }
      const widths = Array.from(copy.children, (el) => Math.ceil(el.getBoundingClientRect().width));
      const pinnedWidth = pinnedRef.current ? Math.ceil(pinnedRef.current.getBoundingClientRect().width) : null;
      setShown(headerActionsVisible(widths, parentWidth, pinnedWidth));
    },
    [() => rootRef.current?.parentElement ?? null, pinnedRef, copyRef],
    [signature, pinned === undefined || pinned === null],
  );

  const visible = all.slice(0, shown);
  const folded = all.slice(shown);
  return (
    <div ref={rootRef} className={cn("relative flex shrink-0 items-center justify-end gap-2", className)}>
      {pinned !== undefined && pinned !== null ? (
        <div ref={pinnedRef} className="flex items-center gap-2">
          {pinned}
        </div>
      ) : null}
      {visible.map((item) => (
        <ActionButton key={item.key} item={item} />
      ))}
      {folded.length > 0 ? <PageActionsMenu items={folded} disableBuiltins /> : null}
      <div ref={copyRef} aria-hidden="true" inert className="pointer-events-none invisible absolute top-0 left-0 flex gap-2">
        {all.map((item) => (
          <ActionButton key={item.key} item={item} tabIndex={-1} />
        ))}
      </div>
      <PageHelpDialog open={helpOpen} onClose={() => setHelpOpen(false)} route={pathname} />
    </div>
  );
}
