// List files for the browser tests: a realistic list that raises every kind of alert, and large
// generated lists.
import { assinatura_nova } from '../../../src/formato';
import type { Assinatura, Carteira, Categoria, Periodo, Situacao } from '../../../src/tipos';

/** The day `n` days after `dia` (YYYY-MM-DD), on the calendar alone. */
export function dia_mais(dia: string, n: number): string {
  const [a, m, d] = dia.split('-').map(Number);
  const data = new Date(Date.UTC(a!, m! - 1, d! + n));
  return data.toISOString().slice(0, 10);
}

export interface Campos {
  nome: string;
  valor: number;
  moeda?: string;
  periodo?: Periodo;
  categoria?: Categoria;
  servico?: string | null;
  proxima: string;
  situacao?: Situacao;
}

/** A stored subscription with the defaults of a plain monthly one. */
export function assinatura(id: number, c: Campos & Partial<Assinatura>): Assinatura {
  const { nome, valor, proxima, ...resto } = c;
  return {
    ...assinatura_nova(),
    id,
    nome,
    valor,
    moeda: 'BRL',
    proxima,
    dia: Number(proxima.slice(8, 10)),
    historico: [{ desde: dia_mais(proxima, -90), valor }],
    criada: dia_mais(proxima, -90),
    ...resto,
  };
}

export function carteira_de(assinaturas: Assinatura[], extra: Partial<Carteira> = {}): Carteira {
  return {
    assinaturas,
    proximo_id: assinaturas.reduce((m, a) => Math.max(m, a.id), 0),
    ignoradas: [],
    avisar_dias: 3,
    ultimo_aviso: null,
    ...extra,
  };
}

/**
 * A dozen subscriptions in BRL and USD as someone might really have them on day `hoje`: a trial
 * ending soon, a cancelled one still charged, a paused one, a double charge, a price rise, an
 * annual renewal, a charge due in the notice window and two of one service, so that alerts of
 * every level exist.
 */
export function lista_realista(hoje: string): Carteira {
  const d = (n: number) => dia_mais(hoje, n);
  return carteira_de([
    assinatura(1, {
      nome: 'Netflix', servico: 'netflix', categoria: 'video', valor: 5590, proxima: d(2),
      pagamento: 'Cartão Nubank', responsavel: 'Ana',
    }),
    assinatura(2, {
      nome: 'Spotify Família', servico: 'spotify', categoria: 'musica', valor: 3490, proxima: d(9),
      historico: [{ desde: d(-200), valor: 2990 }, { desde: d(-21), valor: 3490 }],
    }),
    assinatura(3, {
      nome: 'Disney+', servico: 'disney', categoria: 'video', valor: 4390, proxima: d(2),
      situacao: { tipo: 'teste', termina: d(2) },
    }),
    assinatura(4, {
      nome: 'Smart Fit', servico: 'smartfit', categoria: 'saude', valor: 14990, proxima: d(18),
      situacao: { tipo: 'cancelada', em: d(-40) },
      apos_cancelamento: [{ data: d(-10), valor: 14990, descricao: 'SMARTFIT MENSALIDADE' }],
    }),
    assinatura(5, {
      nome: 'Globoplay', servico: 'globoplay', categoria: 'video', valor: 2490, proxima: d(25),
      situacao: { tipo: 'pausada' },
    }),
    assinatura(6, {
      nome: 'Amazon Prime', servico: 'primevideo', categoria: 'compras', valor: 16680, periodo: 'anual',
      proxima: d(12),
    }),
    assinatura(7, {
      nome: 'iCloud+ 200 GB', servico: 'apple', categoria: 'nuvem', valor: 1490, proxima: d(6),
      duplicadas: [
        { data: d(-24), valor: 1490, descricao: 'APPLE.COM/BILL' },
        { data: d(-24), valor: 1490, descricao: 'APPLE.COM/BILL' },
      ],
    }),
    assinatura(8, {
      nome: 'ChatGPT Plus', servico: 'chatgpt', categoria: 'software', valor: 2000, moeda: 'USD', proxima: d(1),
      pagamento: 'Visa', centro_de_custo: 'Trabalho',
    }),
    assinatura(9, {
      nome: 'GitHub Copilot', servico: 'github', categoria: 'software', valor: 1000, moeda: 'USD', proxima: d(14),
    }),
    assinatura(10, {
      nome: 'The New York Times', servico: 'nytimes', categoria: 'noticias', valor: 400, moeda: 'USD',
      periodo: 'semanal', proxima: d(3), dia: null,
    }),
    assinatura(11, {
      nome: 'Netflix (conta da Bia)', servico: 'netflix', categoria: 'video', valor: 4490, proxima: d(20),
      responsavel: 'Bia',
    }),
    assinatura(12, {
      nome: 'Duolingo Super', servico: 'duolingo', categoria: 'educacao', valor: 2990, periodo: 'trimestral',
      proxima: d(40),
    }),
    assinatura(13, {
      nome: 'Academia <b>do bairro</b>', categoria: 'saude', valor: 9000, proxima: d(30),
      notas: 'Nome com marcação, que deve aparecer como texto.',
    }),
  ]);
}

const NOMES = ['Stream', 'Música', 'Nuvem', 'Jornal', 'Jogo', 'Curso', 'Academia', 'Clube', 'App', 'Revista'];
const CATEGORIAS: Categoria[] = ['video', 'musica', 'nuvem', 'noticias', 'jogos', 'educacao', 'saude', 'delivery', 'software', 'leitura'];
const PERIODOS: Periodo[] = ['mensal', 'mensal', 'mensal', 'anual', 'semanal', 'trimestral'];
const MOEDAS = ['BRL', 'BRL', 'USD', 'EUR'];

/** `n` generated subscriptions of every status, period and a few currencies. */
export function lista_grande(hoje: string, n: number): Carteira {
  const assinaturas: Assinatura[] = [];
  for (let i = 1; i <= n; i++) {
    const proxima = dia_mais(hoje, (i * 7) % 60);
    const situacao: Situacao =
      i % 23 === 0 ? { tipo: 'cancelada', em: dia_mais(hoje, -(i % 50)) }
      : i % 17 === 0 ? { tipo: 'pausada' }
      : i % 13 === 0 ? { tipo: 'teste', termina: dia_mais(hoje, i % 9) }
      : { tipo: 'ativa' };
    const periodo = PERIODOS[i % PERIODOS.length]!;
    assinaturas.push(
      assinatura(i, {
        nome: `${NOMES[i % NOMES.length]} ${i}`,
        categoria: CATEGORIAS[i % CATEGORIAS.length]!,
        valor: 500 + ((i * 731) % 20000),
        moeda: MOEDAS[i % MOEDAS.length]!,
        periodo,
        proxima,
        dia: periodo === 'semanal' ? null : Number(proxima.slice(8, 10)),
        situacao,
      }),
    );
  }
  return carteira_de(assinaturas);
}
