// Money, days, amounts typed by the user and the small record rules the screens share.
import { hoje_tela } from './comandos';
import { idioma_atual, localidade_tela, numero_tela, tem_frase_tela, traduzir_plural_tela, traduzir_tela } from './idioma';
import type { Assinatura, Categoria, Centavos, Idioma, Painel, Periodo } from './tipos';

export const moedas_tela = ['BRL', 'USD', 'EUR', 'GBP', 'JPY'] as const;

export const periodos_tela: readonly Periodo[] = ['mensal', 'anual', 'semanal', 'bimestral', 'trimestral', 'semestral'];

const MESES_DO_PERIODO: Record<Exclude<Periodo, 'semanal'>, number> = {
  mensal: 1,
  bimestral: 2,
  trimestral: 3,
  semestral: 6,
  anual: 12,
};

const MOEDA_DO_IDIOMA: Record<Idioma, string> = {
  'pt-BR': 'BRL',
  'pt-PT': 'EUR',
  en: 'USD',
  es: 'EUR',
  fr: 'EUR',
  de: 'EUR',
  it: 'EUR',
  ja: 'JPY',
  ar: 'USD',
};

// ---- money ----

const formatos_de_dinheiro = new Map<string, Intl.NumberFormat>();

function formato_de_dinheiro(moeda: string): Intl.NumberFormat {
  const chave = `${idioma_atual()}|${moeda}`;
  let formato = formatos_de_dinheiro.get(chave);
  if (!formato) {
    const localidade = idioma_atual() === 'ar' ? 'en-US' : localidade_tela();
    formato = new Intl.NumberFormat(localidade, { style: 'currency', currency: moeda });
    formatos_de_dinheiro.set(chave, formato);
  }
  return formato;
}

export function dinheiro_tela(centavos: Centavos, moeda: string): string {
  let texto: string;
  try {
    texto = formato_de_dinheiro(moeda).format(centavos / 100);
  } catch {
    return `${moeda} ${(centavos / 100).toFixed(2)}`;
  }
  // Keeps an amount in left-to-right order inside right-to-left text.
  return idioma_atual() === 'ar' ? `\u2066${texto}\u2069` : texto;
}

// ---- days ----

/**
 * A day text read as 12:00 local time of that day: built from its year, month and day,
 * never parsed as a UTC instant, so no time zone or daylight-saving change moves it.
 */
export function dia_local(dia: string): Date {
  const [a, m, d] = dia.split('-').map((p) => Number.parseInt(p, 10));
  const data = new Date(a ?? NaN, (m ?? NaN) - 1, d ?? NaN, 12, 0, 0, 0);
  // Years below 100 would be taken as 19xx by the constructor.
  if (a !== undefined && a >= 0 && a < 100) data.setFullYear(a);
  return data;
}

export function data_tela(dia: string): string {
  return new Intl.DateTimeFormat(localidade_tela(), { day: '2-digit', month: '2-digit', year: 'numeric' }).format(
    dia_local(dia),
  );
}

export function data_curta_tela(dia: string): string {
  return new Intl.DateTimeFormat(localidade_tela(), { day: '2-digit', month: '2-digit' }).format(dia_local(dia));
}

const MS_POR_DIA = 86_400_000;

export function distancia_em_dias_tela(dia: string): number {
  return Math.round((dia_local(dia).getTime() - dia_local(hoje_tela()).getTime()) / MS_POR_DIA);
}

export function quando_tela(dia: string): string {
  const d = distancia_em_dias_tela(dia);
  if (d === 0) return traduzir_tela('quando-hoje');
  if (d === 1) return traduzir_tela('quando-amanha');
  if (d >= 2 && d <= 6) return traduzir_plural_tela('quando-em-n-dias', d);
  return data_curta_tela(dia);
}

// ---- amounts in input fields ----

export function marca_decimal_tela(): string {
  const partes = new Intl.NumberFormat(localidade_tela()).formatToParts(1.5);
  return partes.find((p) => p.type === 'decimal')?.value ?? ',';
}

export function valor_no_campo_tela(centavos: Centavos): string {
  const sinal = centavos < 0 ? '-' : '';
  const absoluto = Math.abs(centavos);
  const inteiro = Math.floor(absoluto / 100);
  const fracao = String(absoluto % 100).padStart(2, '0');
  return `${sinal}${inteiro}${marca_decimal_tela()}${fracao}`;
}

/** Where the decimal mark of a typed amount is, or -1 when every mark groups thousands. */
function posicao_decimal(texto: string): number {
  const ponto = texto.lastIndexOf('.');
  const virgula = texto.lastIndexOf(',');
  if (ponto >= 0 && virgula >= 0) return Math.max(ponto, virgula);
  const pos = Math.max(ponto, virgula);
  if (pos < 0) return -1;
  const marca = texto[pos];
  const vezes = texto.split(marca).length - 1;
  return vezes === 1 && texto.length - pos - 1 <= 2 ? pos : -1;
}

/**
 * Cents of an amount the user typed, or null when it is no amount above zero. The digits are
 * added up as decimals, so a half cent rounds upward exactly (1,234.005 gives 123401).
 */
export function ler_valor_tela(texto: string): Centavos | null {
  const limpo = texto.trim().replace(/[^0-9.,]/g, '');
  if (limpo === '') return null;
  const pos = posicao_decimal(limpo);
  const inteiro = (pos < 0 ? limpo : limpo.slice(0, pos)).replace(/[.,]/g, '');
  const fracao = pos < 0 ? '' : limpo.slice(pos + 1);
  const arredonda = fracao.length > 2 && fracao[2]! >= '5' ? 1 : 0;
  const centavos = Number(inteiro || '0') * 100 + Number(fracao.slice(0, 2).padEnd(2, '0')) + arredonda;
  return Number.isFinite(centavos) && centavos > 0 ? centavos : null;
}

export function mensal_equivalente_tela(centavos: Centavos, periodo: Periodo): Centavos {
  const mensal = periodo === 'semanal' ? (centavos * 52) / 12 : centavos / (MESES_DO_PERIODO[periodo] ?? 1);
  return Math.floor(mensal + 0.5);
}

export function nome_periodo_tela(periodo: Periodo): string {
  return traduzir_tela(`periodo-${periodo}`);
}

export function nome_categoria_tela(categoria: Categoria): string {
  return traduzir_tela(`cat-${categoria}`);
}

// ---- records ----

export function moeda_padrao(): string {
  return MOEDA_DO_IDIOMA[idioma_atual()] ?? 'USD';
}

export function assinatura_nova(): Assinatura {
  return {
    id: 0,
    nome: '',
    servico: null,
    categoria: 'outros',
    valor: 0,
    moeda: moeda_padrao(),
    periodo: 'mensal',
    proxima: hoje_tela(),
    dia: null,
    situacao: { tipo: 'ativa' },
    pagamento: '',
    responsavel: '',
    centro_de_custo: '',
    notas: '',
    chave: null,
    historico: [],
    apos_cancelamento: [],
    duplicadas: [],
    vista_em: null,
    criada: null,
  };
}

export function ativa_tela(a: Assinatura): boolean {
  return a.situacao.tipo === 'ativa' || a.situacao.tipo === 'teste';
}

export interface DicaTela {
  texto: string;
  site: string;
}

export function dica_tela(servico: string | null | undefined, p: Painel): DicaTela | null {
  if (!servico) return null;
  const linha = p.dicas.find((d) => d[0] === servico);
  if (!linha) return null;
  const id = `dica-${servico}`;
  return { site: linha[1], texto: tem_frase_tela(id) ? traduzir_tela(id) : linha[2] };
}

export function codigo_carta_tela(codigo: Idioma): string {
  return codigo === 'pt-BR' ? 'pt' : codigo;
}

export function idioma_carta_tela(codigo: string): Idioma {
  return (codigo === 'pt' ? 'pt-BR' : codigo) as Idioma;
}

/** The price went up at most 60 days ago (or goes up later). */
export function subiu_tela(a: Assinatura): boolean {
  const h = a.historico;
  if (h.length < 2) return false;
  const ultimo = h[h.length - 1]!;
  return ultimo.valor > h[h.length - 2]!.valor && distancia_em_dias_tela(ultimo.desde) >= -60;
}

/** The turning of the loader icon while a command runs. */
export const giro_tela = { animation: 'spin 1s linear infinite' } as const;

export { numero_tela };
