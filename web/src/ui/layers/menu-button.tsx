// A button that opens a menu of items on the popup layer: the menu is a
// floating panel placed against the button, and closes on a press outside,
// on Escape, on a scroll outside it, and after an item is chosen (the items
// are handed `close`). `isolated` keeps presses on the button and the menu
// from reaching the row or card around them. A host that must know or steer
// the open state passes its own `layer`; `follow` keeps the menu on a button
// that moves while it is open; `closeOnScroll: false` keeps the menu open
// while the list under it scrolls.
//
// A button of its own state keeps the closing rules in a part drawn only
// while the menu is open: a list of a thousand rows, each with a menu or
// two, then pays for a closed menu no more than for its button.
import { useRef, useState, type CSSProperties, type ReactNode, type RefObject } from "react";

import type { Box, Size, Viewport } from "./placement";
import { FloatingPanel } from "./floating-panel";
import { useDismissLayer, type PopupLayer } from "./use-popup-layer";

export type MenuButtonProps = {
  // The button's content, or a drawing of it that knows whether the menu is open.
  trigger: ReactNode | ((open: boolean) => ReactNode);
  label?: string;
  title?: string;
  className?: string;
  disabled?: boolean;
  isolated?: boolean;
  layer?: PopupLayer;
  menuLabel?: string;
  menuClassName?: string;
  menuStyle?: CSSProperties;
  follow?: boolean;
  closeOnScroll?: boolean;
  prepare?: (anchor: Box, vp: Viewport) => CSSProperties;
  place: (anchor: Box, size: Size, vp: Viewport) => { top: number; left: number };
  children: (close: () => void) => ReactNode;
};

const stop = (e: { stopPropagation: () => void }) => e.stopPropagation();

function useOwnLayer(): PopupLayer {
  const [open, setOpen] = useState(false);
  const buttonRef = useRef<HTMLButtonElement | null>(null);
  const panelRef = useRef<HTMLDivElement | null>(null);
  return { open, setOpen, toggle: () => setOpen((v) => !v), close: () => setOpen(false), buttonRef, panelRef };
}

type DismissProps = { buttonRef: RefObject<HTMLButtonElement | null>; panelRef: RefObject<HTMLDivElement | null>; close: () => void; closeOnScroll: boolean };

function DismissWhileOpen({ buttonRef, panelRef, close, closeOnScroll }: DismissProps) {
  useDismissLayer(true, [buttonRef, panelRef], close, { anchor: buttonRef, closeOnScroll });
  return null;
}

export function MenuButton(props: MenuButtonProps) {
  const own = useOwnLayer();
  const { open, toggle, close, buttonRef, panelRef } = props.layer ?? own;
  const isolated = props.isolated ?? false;
  return (
    <>
      <button
        ref={buttonRef}
        type="button"
        aria-label={props.label}
        title={props.title}
        aria-haspopup="menu"
        aria-expanded={open}
        disabled={props.disabled}
        className={props.className}
        onPointerDown={isolated ? stop : undefined}
        onClick={(e) => {
          if (isolated) e.stopPropagation();
          toggle();
        }}
      >
        {typeof props.trigger === "function" ? props.trigger(open) : props.trigger}
      </button>
      {open ? (
        <FloatingPanel
          anchorRef={buttonRef}
          panelRef={panelRef}
          role="menu"
          aria-label={props.menuLabel}
          className={props.menuClassName}
          style={props.menuStyle}
          follow={props.follow}
          prepare={props.prepare}
          place={props.place}
          onPointerDown={isolated ? stop : undefined}
          onClick={isolated ? stop : undefined}
        >
          {props.children(close)}
        </FloatingPanel>
      ) : null}
      {/* After the panel, so its effects run after the panel's, as they did when they were the button's own. */}
      {open && !props.layer ? <DismissWhileOpen buttonRef={buttonRef} panelRef={panelRef} close={close} closeOnScroll={props.closeOnScroll ?? true} /> : null}
    </>
  );
}
