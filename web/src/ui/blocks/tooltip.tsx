// A hint over a control: shown when the pointer enters (after `delay`, and
// once the wheel rests) or when the control gets keyboard focus, hidden when
// it leaves, on blur and on scroll or resize. It ignores the pointer and
// stays 8 px inside the window.
import {
  useId,
  useLayoutEffect,
  useRef,
  useState,
  type FocusEvent,
  type ReactNode,
  type RefObject,
} from "react";
import { createPortal } from "react-dom";

import { cn } from "../../lib/cn";
import { layer } from "../design/recipes";
import { boxOf, tooltipPosition, viewportOf } from "../layers/placement";
import { useCloseOnScroll } from "../layers/use-close-on-scroll";
import { useWheelRestOpening } from "../layers/wheel-still";

export type TooltipProps = {
  // A function is called only when the hint shows, for a hint that costs work to write.
  content: ReactNode | (() => ReactNode);
  children: ReactNode;
  delay?: number;
  placement?: "top" | "bottom";
  maxWidth?: number;
  variant?: "default" | "rich";
  triggerClassName?: string;
};

export function Tooltip({
  content,
  children,
  delay = 0,
  placement = "top",
  maxWidth,
  variant = "default",
  triggerClassName = "inline-flex",
}: TooltipProps) {
  const [shown, setShown] = useState(false);
  const triggerRef = useRef<HTMLSpanElement | null>(null);
  const opening = useWheelRestOpening();
  const id = useId();

  const show = () => opening.later(() => setShown(true), delay);
  const hide = () => {
    opening.cancel();
    setShown(false);
  };

  const onFocus = (e: FocusEvent<HTMLSpanElement>) => {
    const target = e.target as HTMLElement;
    if (target.matches?.(":focus-visible")) show();
  };

  if (content === null || content === undefined || content === "") return <>{children}</>;

  return (
    <span
      ref={triggerRef}
      className={triggerClassName}
      aria-describedby={shown ? id : undefined}
      onPointerEnter={show}
      onPointerLeave={hide}
      onFocus={onFocus}
      onBlur={hide}
    >
      {children}
      {shown ? (
        <TooltipBubble id={id} anchorRef={triggerRef} placement={placement} maxWidth={maxWidth} variant={variant} onClose={hide}>
          {typeof content === "function" ? content() : content}
        </TooltipBubble>
      ) : null}
    </span>
  );
}

function TooltipBubble({
  id,
  anchorRef,
  placement,
  maxWidth,
  variant,
  onClose,
  children,
}: {
  id: string;
  onClose: () => void;
  anchorRef: RefObject<HTMLSpanElement | null>;
  placement: "top" | "bottom";
  maxWidth?: number;
  variant: "default" | "rich";
  children: ReactNode;
}) {
  const ref = useRef<HTMLDivElement | null>(null);
  const [pos, setPos] = useState<{ top: number; left: number } | null>(null);
  // Here rather than in the trigger: a list of many hints listens only for the one shown.
  useCloseOnScroll(true, onClose);
  useLayoutEffect(() => {
    const anchor = anchorRef.current;
    const tip = ref.current;
    if (!anchor || !tip) return;
    setPos(tooltipPosition(boxOf(anchor), { width: tip.offsetWidth, height: tip.offsetHeight }, viewportOf(), placement));
  }, [anchorRef, placement]);

  const wraps = variant === "rich" || maxWidth !== undefined;
  return createPortal(
    <div
      ref={ref}
      id={id}
      role="tooltip"
      className={cn(
        "pointer-events-none fixed rounded-md border border-border bg-card text-card-foreground shadow-floating",
        variant === "rich" ? "px-3 py-2 text-[11.5px] leading-relaxed" : "px-2 py-1 text-[11px]",
        wraps ? "whitespace-pre-line" : "whitespace-nowrap",
      )}
      style={{
        zIndex: layer.floating,
        top: pos?.top ?? 0,
        left: pos?.left ?? 0,
        maxWidth: maxWidth ?? (variant === "rich" ? 320 : undefined),
        visibility: pos ? "visible" : "hidden",
      }}
    >
      {children}
    </div>,
    document.body,
  );
}
