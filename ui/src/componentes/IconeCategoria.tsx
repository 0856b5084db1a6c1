import {
  AppWindow,
  AudioLines,
  BookOpen,
  Car,
  CircleDollarSign,
  Clapperboard,
  Cloud,
  Dumbbell,
  Gamepad2,
  GraduationCap,
  Heart,
  Landmark,
  Newspaper,
  ShieldCheck,
  ShoppingBag,
  ShoppingCart,
  Smartphone,
  type LucideIcon,
} from 'lucide-preact';
import type { Categoria } from '../tipos';
import { Icone } from './Icone';

const ICONES: Record<Categoria, LucideIcon> = {
  video: Clapperboard,
  musica: AudioLines,
  jogos: Gamepad2,
  nuvem: Cloud,
  software: AppWindow,
  seguranca: ShieldCheck,
  noticias: Newspaper,
  leitura: BookOpen,
  saude: Dumbbell,
  delivery: ShoppingBag,
  transporte: Car,
  compras: ShoppingCart,
  educacao: GraduationCap,
  relacionamento: Heart,
  lojas: Smartphone,
  banco: Landmark,
  outros: CircleDollarSign,
};

export function IconeCategoria({ c, s = 16 }: { c: Categoria | string; s?: number }) {
  const icone = Object.hasOwn(ICONES, c) ? ICONES[c as Categoria] : ICONES.outros;
  return <Icone i={icone} s={s} />;
}
