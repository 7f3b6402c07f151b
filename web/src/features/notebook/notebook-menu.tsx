// A tool-bar button that opens a short menu beneath it (the export choices).
import type { LucideIcon } from "lucide-react";
import { useRef, useState } from "react";

import { FloatingPanel } from "../../components/layers/floating-panel";
import { useCloseOnScroll } from "../../components/layers/use-close-on-scroll";
import { useEscapeLayer } from "../../components/layers/use-escape-layer";
import { useOutsidePress } from "../../components/layers/use-outside-press";
import { boardButton } from "../../components/whiteboard/whiteboard-toolbar";
import { cn } from "../../lib/cn";

const MENU_WIDTH = 200;

export type MenuButtonProps = { label: string; icon: LucideIcon; busy?: boolean; items: { label: string; onClick: () => void }[] };

export function ActionsMenuButton({ label, icon: Icon, busy, items }: MenuButtonProps) {
  const [open, setOpen] = useState(false);
  const buttonRef = useRef<HTMLButtonElement | null>(null);
  const panelRef = useRef<HTMLDivElement | null>(null);
  const close = () => setOpen(false);
  useOutsidePress(open, [buttonRef, panelRef], close);
  useCloseOnScroll(open, close);
  useEscapeLayer(open, close);
  return (
    <>
      <button
        ref={buttonRef}
        type="button"
        aria-label={label}
        title={label}
        aria-haspopup="menu"
        aria-expanded={open}
        disabled={busy}
        className={boardButton}
        onClick={() => setOpen((v) => !v)}
      >
        <Icon aria-hidden="true" className={cn("h-4 w-4", busy && "animate-spin")} />
      </button>
      {open ? (
        <FloatingPanel
          anchorRef={buttonRef}
          panelRef={panelRef}
          role="menu"
          style={{ width: MENU_WIDTH }}
          place={(button, _size, vp) => ({ left: Math.max(8, Math.min(button.right - MENU_WIDTH, vp.width - MENU_WIDTH - 8)), top: button.bottom + 4 })}
        >
          {items.map((item) => (
            <button
              key={item.label}
              type="button"
              role="menuitem"
              className="flex w-full items-center rounded-md px-2.5 py-2 text-left text-sm text-foreground hover:bg-muted"
              onClick={() => {
                close();
                item.onClick();
              }}
            >
              {item.label}
            </button>
          ))}
        </FloatingPanel>
      ) : null}
    </>
  );
}
